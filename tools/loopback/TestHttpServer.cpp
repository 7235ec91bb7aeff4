#include "tools/loopback/TestHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

namespace game::testsupport {
namespace {

std::string Base64(const unsigned char* data, size_t size) {
    std::string out(4 * ((size + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::string HmacSha256Base64(const std::string& secret, const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    return Base64(digest, length);
}

std::string Md5Base64(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    return Base64(digest, length);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

struct StoredObject {
    std::string bytes;
    bool appendable = false;
};

// A body that ends after `bytes`: the connection drops, or it stays open and silent.
struct Interruption {
    size_t bytes = 0;
    bool stall = false;
};

}  // namespace

struct TestHttpServer::State {
    mutable std::mutex mutex;
    std::map<std::string, std::string> mounts;  // url prefix -> folder
    std::map<std::string, std::string> files;
    std::set<std::string> omitted;
    std::set<std::string> corrupted;
    std::map<std::string, size_t> truncated;
    std::map<std::string, Interruption> interruptions;
    std::map<std::string, int> failures;
    std::optional<Bucket> bucket;
    std::map<std::string, StoredObject> objects;
    int rejected = 0;
    std::vector<Request> requests;
    std::function<void(const std::string&)> logger;

    bool stopping = false;
    std::condition_variable stopped;

    httplib::Server server;
    std::thread thread;
    int port = 0;

    void Handle(const httplib::Request& req, httplib::Response& res);
    void HandleContent(const httplib::Request& req, httplib::Response& res);
    void HandleObject(const httplib::Request& req, httplib::Response& res, const std::string& key);
    bool Authorised(const httplib::Request& req, const std::string& resource);
    std::optional<std::string> ContentBytes(const std::string& path) const;
    void Serve(const httplib::Request& req, httplib::Response& res, std::string bytes);
};

TestHttpServer::TestHttpServer() : TestHttpServer(0) {}

TestHttpServer::TestHttpServer(uint16_t port) : m_State(std::make_shared<State>()) {
    State& state = *m_State;
    auto handler = [&state](const httplib::Request& req, httplib::Response& res) { state.Handle(req, res); };
    state.server.Get(".*", handler);
    state.server.Put(".*", handler);
    state.server.Post(".*", handler);
    state.server.Delete(".*", handler);
    // One request per connection: a kept-alive connection would hold stop() for the
    // server's read timeout.
    state.server.set_keep_alive_max_count(1);
    state.server.set_logger([&state](const httplib::Request& req, const httplib::Response& res) {
        std::function<void(const std::string&)> logger;
        {
            std::lock_guard lock(state.mutex);
            logger = state.logger;
        }
        if (!logger) return;
        logger(req.method + " " + req.target + " " + std::to_string(res.status));
    });
    // Only SO_REUSEADDR: the library's default SO_REUSEPORT would let a second server
    // take a port that one already serves.
    state.server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    errno = 0;
    if (port == 0) {
        state.port = state.server.bind_to_any_port("127.0.0.1");
    } else if (state.server.bind_to_port("127.0.0.1", port)) {
        state.port = port;
    }
    if (state.port <= 0) {
        throw std::system_error(errno != 0 ? errno : EADDRNOTAVAIL, std::generic_category(),
                                "cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!state.server.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            state.server.stop();
            state.thread.join();
            throw std::runtime_error("the test HTTP server did not start listening within ten seconds");
        }
        std::this_thread::yield();
    }
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->stopping = true;
    }
    m_State->stopped.notify_all();
    m_State->server.stop();
    m_State->thread.join();
}

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_State->port); }

void TestHttpServer::Mount(std::string urlPrefix, std::string folder) {
    std::lock_guard lock(m_State->mutex);
    while (urlPrefix.size() > 1 && urlPrefix.back() == '/') urlPrefix.pop_back();
    m_State->mounts[std::move(urlPrefix)] = std::move(folder);
}

void TestHttpServer::SetFile(std::string urlPath, std::string bytes) {
    std::lock_guard lock(m_State->mutex);
    m_State->files[std::move(urlPath)] = std::move(bytes);
}

void TestHttpServer::Omit(std::string urlPath) {
    std::lock_guard lock(m_State->mutex);
    m_State->omitted.insert(std::move(urlPath));
}

void TestHttpServer::Corrupt(std::string urlPath) {
    std::lock_guard lock(m_State->mutex);
    m_State->corrupted.insert(std::move(urlPath));
}

void TestHttpServer::Truncate(std::string urlPath, size_t length) {
    std::lock_guard lock(m_State->mutex);
    m_State->truncated[std::move(urlPath)] = length;
}

void TestHttpServer::CutOnce(std::string urlPath, size_t bytes) {
    std::lock_guard lock(m_State->mutex);
    m_State->interruptions[std::move(urlPath)] = {bytes, false};
}

void TestHttpServer::StallOnce(std::string urlPath, size_t bytes) {
    std::lock_guard lock(m_State->mutex);
    m_State->interruptions[std::move(urlPath)] = {bytes, true};
}

void TestHttpServer::FailNext(std::string urlPath, int count) {
    std::lock_guard lock(m_State->mutex);
    m_State->failures[std::move(urlPath)] = count;
}

void TestHttpServer::ClearFaults() {
    std::lock_guard lock(m_State->mutex);
    m_State->omitted.clear();
    m_State->corrupted.clear();
    m_State->truncated.clear();
    m_State->interruptions.clear();
    m_State->failures.clear();
}

void TestHttpServer::EnableObjectStore(Bucket bucket) {
    std::lock_guard lock(m_State->mutex);
    m_State->bucket = std::move(bucket);
}

void TestHttpServer::PutObject(std::string key, std::string bytes, bool appendable) {
    std::lock_guard lock(m_State->mutex);
    m_State->objects[std::move(key)] = {std::move(bytes), appendable};
}

std::optional<std::string> TestHttpServer::GetObject(const std::string& key) const {
    std::lock_guard lock(m_State->mutex);
    auto found = m_State->objects.find(key);
    if (found == m_State->objects.end()) return std::nullopt;
    return found->second.bytes;
}

std::vector<std::string> TestHttpServer::ObjectKeys() const {
    std::lock_guard lock(m_State->mutex);
    std::vector<std::string> keys;
    for (const auto& entry : m_State->objects) keys.push_back(entry.first);
    return keys;
}

int TestHttpServer::RejectedRequests() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->rejected;
}

std::vector<TestHttpServer::Request> TestHttpServer::Requests() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

int TestHttpServer::RequestCount(const std::string& urlPath) const {
    std::lock_guard lock(m_State->mutex);
    int count = 0;
    for (const auto& request : m_State->requests) count += request.path == urlPath ? 1 : 0;
    return count;
}

void TestHttpServer::SetLogger(std::function<void(const std::string& line)> logger) {
    std::lock_guard lock(m_State->mutex);
    m_State->logger = std::move(logger);
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(m_State->mutex);
    m_State->requests.clear();
}

void TestHttpServer::State::Handle(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex);
    Request record{req.method, req.path, {}, req.get_header_value("Range")};
    for (const auto& [name, value] : req.params) record.params[name] = value;
    requests.push_back(std::move(record));
    if (auto failing = failures.find(req.path); failing != failures.end() && failing->second > 0) {
        --failing->second;
        res.status = 500;
        return;
    }
    if (bucket) {
        const std::string root = "/" + bucket->name + "/";
        if (req.path == "/" + bucket->name || req.path.starts_with(root)) {
            HandleObject(req, res, req.path.size() > root.size() ? req.path.substr(root.size()) : "");
            return;
        }
    }
    HandleContent(req, res);
}

std::optional<std::string> TestHttpServer::State::ContentBytes(const std::string& path) const {
    if (auto file = files.find(path); file != files.end()) return file->second;
    if (path.find("..") != std::string::npos) return std::nullopt;
    const std::pair<const std::string, std::string>* best = nullptr;
    for (const auto& mount : mounts) {
        const std::string& prefix = mount.first;
        const bool matches = prefix == "/" || path == prefix || path.starts_with(prefix + "/");
        if (matches && (best == nullptr || prefix.size() > best->first.size())) best = &mount;
    }
    if (best == nullptr) return std::nullopt;
    const std::string rest =
        best->first == "/" ? path.substr(1) : path.substr(std::min(path.size(), best->first.size() + 1));
    return ReadFile(best->second + "/" + rest);
}

void TestHttpServer::State::HandleContent(const httplib::Request& req, httplib::Response& res) {
    std::optional<std::string> bytes;
    if ((req.method == "GET" || req.method == "HEAD") && !omitted.contains(req.path)) bytes = ContentBytes(req.path);
    if (!bytes) {
        res.status = 404;
        return;
    }
    Serve(req, res, std::move(*bytes));
}

void TestHttpServer::State::Serve(const httplib::Request& req, httplib::Response& res, std::string bytes) {
    if (corrupted.contains(req.path)) {
        for (char& c : bytes) c = static_cast<char>(c ^ 1);
    }
    if (auto cut = truncated.find(req.path); cut != truncated.end()) bytes.resize(std::min(bytes.size(), cut->second));
    auto interruption = interruptions.find(req.path);
    if (interruption == interruptions.end() || req.method != "GET") {
        res.set_content(bytes, "application/octet-stream");
        return;
    }
    const Interruption ending = interruption->second;
    interruptions.erase(interruption);
    auto data = std::make_shared<std::string>(std::move(bytes));
    auto sent = std::make_shared<size_t>(0);
    res.set_content_provider(data->size(), "application/octet-stream",
                             [this, data, ending, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                                 if (*sent >= ending.bytes) {
                                     if (ending.stall) {
                                         std::unique_lock lock(mutex);
                                         stopped.wait(lock, [this] { return stopping; });
                                     }
                                     return false;
                                 }
                                 const size_t n = std::min(length, ending.bytes - *sent);
                                 sink.write(data->data() + offset, n);
                                 *sent += n;
                                 return true;
                             });
}

bool TestHttpServer::State::Authorised(const httplib::Request& req, const std::string& resource) {
    if (req.has_param("Signature")) {
        const std::string expires = req.get_param_value("Expires");
        const long long now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        long long deadline = 0;
        try {
            deadline = std::stoll(expires);
        } catch (const std::exception&) {
            return false;
        }
        const std::string expected = HmacSha256Base64(bucket->accessKeySecret, "GET\n\n\n" + expires + "\n" + resource);
        return (req.method == "GET" || req.method == "HEAD") && deadline >= now &&
               req.get_param_value("AccessKeyId") == bucket->accessKeyId &&
               req.get_param_value("Signature") == expected;
    }
    const std::string authorization = req.get_header_value("Authorization");
    const std::string scheme = "SIGV1 " + bucket->accessKeyId + ":";
    if (!authorization.starts_with(scheme)) return false;
    const std::string text = req.method + "\n" + req.get_header_value("Content-MD5") + "\n" +
                             req.get_header_value("Content-Type") + "\n" + req.get_header_value("Date") + "\n" +
                             resource;
    return authorization.substr(scheme.size()) == HmacSha256Base64(bucket->accessKeySecret, text);
}

void TestHttpServer::State::HandleObject(const httplib::Request& req, httplib::Response& res, const std::string& key) {
    const bool appending = req.method == "POST" && req.has_param("append");
    std::string resource = "/" + bucket->name + "/" + key;
    if (appending) resource += "?append&position=" + req.get_param_value("position");
    if (!Authorised(req, resource)) {
        ++rejected;
        res.status = 403;
        res.set_content("SignatureDoesNotMatch", "text/plain");
        return;
    }
    if (key.empty() && req.method == "GET") {
        const std::string prefix = req.get_param_value("prefix");
        const std::string marker = req.get_param_value("marker");
        size_t maxKeys = 100;
        if (req.has_param("max-keys")) maxKeys = std::min<size_t>(1000, std::stoul(req.get_param_value("max-keys")));
        nlohmann::json page = {{"Keys", nlohmann::json::array()}, {"IsTruncated", false}, {"NextMarker", ""}};
        for (auto it = objects.upper_bound(marker); it != objects.end(); ++it) {
            if (!it->first.starts_with(prefix)) continue;
            if (page["Keys"].size() == maxKeys) {
                page["IsTruncated"] = true;
                break;
            }
            page["Keys"].push_back(it->first);
            page["NextMarker"] = it->first;
        }
        if (!page["IsTruncated"]) page["NextMarker"] = "";
        res.set_content(page.dump(), "application/json");
        return;
    }
    auto found = objects.find(key);
    if (req.method == "GET" || req.method == "HEAD") {
        if (found == objects.end() || omitted.contains(req.path)) {
            res.status = 404;
            return;
        }
        res.set_header("Content-MD5", Md5Base64(found->second.bytes));
        Serve(req, res, found->second.bytes);
    } else if (req.method == "PUT") {
        objects[key] = {req.body, false};
        res.set_header("ETag", Md5Base64(req.body));
    } else if (appending) {
        size_t position = 0;
        try {
            position = std::stoull(req.get_param_value("position"));
        } catch (const std::exception&) {
            res.status = 400;
            return;
        }
        if (found != objects.end() && !found->second.appendable) {
            res.status = 409;
            res.set_content("ObjectNotAppendable", "text/plain");
            return;
        }
        const size_t length = found == objects.end() ? 0 : found->second.bytes.size();
        if (position != length) {
            res.status = 409;
            res.set_header("x-next-append-position", std::to_string(length));
            res.set_content("PositionNotEqualToLength", "text/plain");
            return;
        }
        StoredObject& object = objects[key];
        object.appendable = true;
        object.bytes += req.body;
        res.set_header("x-next-append-position", std::to_string(object.bytes.size()));
    } else if (req.method == "DELETE") {
        objects.erase(key);
        res.status = 204;
    } else {
        res.status = 405;
    }
}

}  // namespace game::testsupport
