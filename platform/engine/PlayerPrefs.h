#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The key-value preferences, kept in an SQLite database in
// Application::persistentDataPath(). Every Set and Delete is its own committed
// transaction in write-ahead-log mode, so a process that dies mid-write loses at
// most that write and never an earlier key; a Set of the value the key holds
// already (the same type and bits) writes nothing. Save() checkpoints the log into the
// database file. A key holds one type: reading it as another type gives the default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Closes the database; the next call opens it again (under the data root of
    // that time).
    static void Close();
};

}  // namespace engine
