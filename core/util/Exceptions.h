#pragma once

// The standard errors that containers, parsers and arguments raise; the texts are the
// ones the game's logs have always shown.

#include <stdexcept>
#include <string>

namespace game {

class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FormatException : public std::invalid_argument {
public:
    FormatException() : std::invalid_argument("Input string was not in a correct format.") {}
};

class OverflowException : public std::range_error {
public:
    using std::range_error::range_error;
};

// An operation that a kind deliberately does not offer.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace game
