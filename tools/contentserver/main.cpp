// A loopback content server for running the client locally: the HTTP server of the
// tests, serving a folder under "/cdn" (the client's CDN address is the printed
// address), with a line per request answered (method, path, status). Runs until
// interrupted; `contentserver --help` lists the options.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>

#include "tools/loopback/TestHttpServer.h"
#include "tools/options/ToolOptions.h"

namespace {

// Serves `root` until SIGINT or SIGTERM. A port that cannot be taken throws.
int Serve(const std::filesystem::path& root, uint16_t port) {
    // Block the stop signals before the server threads start, so that only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    game::testsupport::TestHttpServer server(port);
    server.Mount("/cdn", std::filesystem::absolute(root).string());
    server.SetLogger([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    std::printf("content server on %s/cdn\n", server.BaseUrl().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root;
    uint16_t port = 0;
    tools::ToolOptions options("contentserver",
                               "A loopback content server serving a folder under /cdn; runs until interrupted.");
    options.Value("--root", "DIR", "the folder served", tools::ToolOptions::Folder(root), true)
        .Value("--port", "N", "the port (default 0: any free one)", tools::ToolOptions::Port(port));
    if (auto exit = options.Read(argc, argv)) return *exit;
    return tools::RunTool("contentserver", [&] { return Serve(root, port); });
}
