/*
 * Serves preferences from an in-memory map and mirrors changes to it into an SQLite table. Reads
 * look only at the map; the first call that needs it opens the database and loads the rows. Set
 * and Delete change the map first and then run a prepared statement, so the new state is readable
 * even if the statement fails and is logged. If opening fails, the map carries on alone. One store
 * backs all the static methods and takes no lock of its own, so callers on several threads must
 * synchronise.
 */
#include "platform/engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <map>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {

constexpr const char* kFileName = "PlayerPrefs.sqlite3";

using Value = std::variant<int32_t, float, std::string>;

// Of one type and the same bits (so 0 and -0 differ, and NaN is never the same).
bool SameValue(const Value& stored, const Value& value) {
    // An int 1 replaced by a float 1.0 is a change, because the stored type has to follow.
    if (stored.index() != value.index()) return false;
    if (const auto* f = std::get_if<float>(&value)) {
        return std::bit_cast<uint32_t>(std::get<float>(stored)) == std::bit_cast<uint32_t>(*f) && *f == *f;
    }
    return stored == value;
}

// The database connection and a copy of every key, read once when it opens.
class Store {
public:
    ~Store() { Close(); }

    // Callers reach the map through here, so the first use triggers the load. Close() empties the
    // map.
    std::map<std::string, Value, std::less<>>& Values() {
        Open();
        return m_Values;
    }

    void Write(const std::string& key, const Value& value) {
        // Must come before the test of m_Db: this call opens the database, so a null m_Db
        // afterwards means that opening failed, not that it has yet to happen.
        auto& values = Values();
        auto found = values.find(key);
        if (found != values.end() && SameValue(found->second, value)) {
            return;  // the database holds it already
        }
        // The lookup result doubles as the insertion hint; end() is a valid hint for a new key.
        values.insert_or_assign(found, key, value);
        if (m_Db == nullptr) {
            return;
        }
        sqlite3_stmt* statement = m_Upsert;
        // Step() leaves the statement as it finished, and SQLite refuses to bind to a statement
        // that has been stepped and not reset.
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // The variant's index is the stored type: 0 int32_t, 1 float, 2 string. Load() switches on
        // the same numbers, so reordering the alternatives of Value would misread existing
        // databases.
        sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        if (const auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(statement, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            // A finite float widens to double exactly, so 0.1f comes back unchanged when Load()
            // narrows it.
            sqlite3_bind_double(statement, 3, static_cast<double>(*f));
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        Step(statement, "write");
    }

    void Delete(const std::string& key) {
        Values().erase(key);
        if (m_Db == nullptr) {
            return;
        }
        sqlite3_reset(m_Delete);
        sqlite3_bind_text(m_Delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        Step(m_Delete, "delete");
    }

    // Needs no test of m_Db, since Execute() returns false without a connection.
    void DeleteAll() {
        Values().clear();
        Execute("DELETE FROM prefs");
    }

    // Does not open the database: with no connection there is nothing to checkpoint. With
    // synchronous=NORMAL the log is not synced at each commit, so the checkpoint is also what
    // carries recent writes past a power cut.
    void Checkpoint() {
        if (m_Db != nullptr) {
            Execute("PRAGMA wal_checkpoint(FULL)");
        }
    }

    // Statements go first, because sqlite3_close refuses a connection that still has some. Null
    // handles are accepted, so closing twice does no harm. Values held only in memory after a
    // failed open are lost here.
    void Close() {
        sqlite3_finalize(m_Upsert);
        sqlite3_finalize(m_Delete);
        sqlite3_close(m_Db);
        m_Upsert = nullptr;
        m_Delete = nullptr;
        m_Db = nullptr;
        m_Values.clear();
        m_Opened = false;
    }

private:
    void Open() {
        if (m_Opened) {
            return;
        }
        // Set before the attempt, so a failure is not retried and logged again on every access.
        m_Opened = true;
        const std::string path = (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
        std::error_code ignored;
        // SQLite creates the file but not its directory. An error here is dropped because the open
        // that follows then fails and reports it.
        std::filesystem::create_directories(Application::persistentDataPath(), ignored);
        // A failed open usually still yields a handle; Fail() takes the message from it and then
        // closes it.
        if (sqlite3_open(path.c_str(), &m_Db) != SQLITE_OK) {
            Fail("open " + path);
            return;
        }
        sqlite3_busy_timeout(m_Db, 5000);
        // The order matters: the statements can only be prepared once the table exists, and the
        // chain stops at the first failure.
        if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL") ||
            !Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)") ||
            !Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", m_Upsert) ||
            !Prepare("DELETE FROM prefs WHERE key = ?1", m_Delete) || !Load()) {
            Fail("prepare " + path);
        }
    }

    bool Load() {
        sqlite3_stmt* statement = nullptr;
        if (!Prepare("SELECT key, type, value FROM prefs", statement)) {
            return false;
        }
        int rc;
        // The last code tells a complete read (SQLITE_DONE) from one cut short; in that case
        // Fail() keeps the rows read so far.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The text is fetched before its byte count, since fetching may convert the value and
            // change its length. A NULL gives the empty string.
            std::string key(keyText != nullptr ? keyText : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            switch (sqlite3_column_int(statement, 1)) {
                case 0: m_Values[key] = static_cast<int32_t>(sqlite3_column_int(statement, 2)); break;
                case 1: m_Values[key] = static_cast<float>(sqlite3_column_double(statement, 2)); break;
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
                    m_Values[key] = std::string(text != nullptr ? text : "",
                                                static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
                }
            }
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE;
    }

    bool Prepare(const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v2(m_Db, sql, -1, &statement, nullptr) == SQLITE_OK;
    }

    bool Execute(const char* sql) {
        if (m_Db == nullptr) {
            return false;
        }
        // SQLite allocates this message, so it must be released with sqlite3_free.
        char* error = nullptr;
        if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            Debug::LogErrorFormat("PlayerPrefs: {0} failed: {1}", sql, error != nullptr ? error : "unknown error");
            sqlite3_free(error);
            return false;
        }
        return true;
    }

    void Step(sqlite3_stmt* statement, const char* what) {
        if (sqlite3_step(statement) != SQLITE_DONE) {
            Debug::LogErrorFormat("PlayerPrefs: {0} failed: {1}", what, sqlite3_errmsg(m_Db));
        }
        // Lets go of the copies of key and text that SQLite made for the bindings.
        sqlite3_clear_bindings(statement);
    }

    // Keeps working from memory: values set from now on last until the process ends.
    void Fail(const std::string& what) {
        // Logged before Close(), because the message belongs to the connection.
        Debug::LogErrorFormat("PlayerPrefs: cannot {0}: {1}; preferences are kept in memory only", what,
                              m_Db != nullptr ? sqlite3_errmsg(m_Db) : "out of memory");
        // Close() clears the map, so the rows already loaded are moved out and put back. Setting
        // m_Opened again keeps Open() from retrying.
        std::map<std::string, Value, std::less<>> loaded = std::move(m_Values);
        Close();
        m_Values = std::move(loaded);
        m_Opened = true;
    }

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_Opened = false;
};

Store& GetStore() {
    static Store store;
    return store;
}

// T comes from the default and must be one of Value's types. With an int 3 stored, a float read
// with default 0.5 finds no float and returns 0.5.
template <class T>
T Read(const std::string& key, const T& defaultValue) {
    auto& values = GetStore().Values();
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { GetStore().Write(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Read(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { GetStore().Write(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { GetStore().Write(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return GetStore().Values().contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { GetStore().Delete(key); }
void PlayerPrefs::DeleteAll() { GetStore().DeleteAll(); }
void PlayerPrefs::Save() { GetStore().Checkpoint(); }
void PlayerPrefs::Close() { GetStore().Close(); }

}  // namespace engine
