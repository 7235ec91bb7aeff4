#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testsupport {

// A loopback HTTP server for tests, on 127.0.0.1 and an ephemeral port unless given one, answering on
// its own threads. It serves folders and in-memory files as the content server and,
// once enabled, one in-memory bucket as the object store, which checks every request's
// signature (docs/content.md gives the scheme). Every method may be called from any
// thread.
class TestHttpServer {
public:
    // One request as the server saw it.
    struct Request {
        std::string method;
        std::string path;  // decoded, without the query
        std::map<std::string, std::string> params;
        std::string range;  // the Range header, "" when absent
    };

    struct Bucket {
        std::string name;
        std::string accessKeyId;
        std::string accessKeySecret;
    };

    TestHttpServer();
    // On that loopback port (0: an ephemeral one). A port that cannot be taken throws
    // std::system_error with the reason.
    explicit TestHttpServer(uint16_t port);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string BaseUrl() const;

    // Content server. A GET of urlPrefix + "/" + relative path reads folder + "/" +
    // relative path; the longest matching prefix wins, and a file set in memory wins
    // over folders. The query is ignored.
    void Mount(std::string urlPrefix, std::string folder);
    void SetFile(std::string urlPath, std::string bytes);

    // Faults of chosen paths (content files and objects alike):
    void Omit(std::string urlPath);                     // 404
    void Corrupt(std::string urlPath);                  // every byte's low bit flipped
    void Truncate(std::string urlPath, size_t length);  // only the first bytes, announced as the whole
    // The next GET announces the whole body, sends `bytes` of it and drops the
    // connection; later GETs are whole again.
    void CutOnce(std::string urlPath, size_t bytes);
    // The next GET announces the whole body, sends `bytes` of it and then sends nothing
    // more, holding the connection open until the server stops; later GETs are whole
    // again.
    void StallOnce(std::string urlPath, size_t bytes);
    void FailNext(std::string urlPath, int count);  // the next `count` requests answer 500
    void ClearFaults();

    // Object store at "/<bucket>/<key>", listing at "/<bucket>/".
    void EnableObjectStore(Bucket bucket);
    void PutObject(std::string key, std::string bytes, bool appendable = false);
    std::optional<std::string> GetObject(const std::string& key) const;
    std::vector<std::string> ObjectKeys() const;
    // Requests refused for a missing or wrong signature.
    int RejectedRequests() const;

    std::vector<Request> Requests() const;
    int RequestCount(const std::string& urlPath) const;
    void ClearRequests();
    // Called on the server's thread after each request answered, with a line naming the
    // method, the path as asked (query included) and the status.
    void SetLogger(std::function<void(const std::string& line)> logger);

private:
    struct State;
    std::shared_ptr<State> m_State;
};

}  // namespace game::testsupport
