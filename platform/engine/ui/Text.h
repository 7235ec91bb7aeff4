#pragma once

#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

// A UI label; headless it keeps its text for readers.
class Text : public Graphic {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string value) { m_Text = std::move(value); }

    // The graphic's fields and {"text": string}.
    void ReadFields(const FieldReader& fields) override;

private:
    std::string m_Text;
};

}  // namespace engine
