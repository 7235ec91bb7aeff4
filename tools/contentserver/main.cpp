// A loopback content server for running the client locally: the HTTP server of the
// tests, serving a folder under "/cdn" (the client's CDN address is the printed
// address). Runs until interrupted.
//
//   contentserver --root DIR
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/loopback/TestHttpServer.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--root") {
        std::fprintf(stderr, "usage: contentserver --root DIR\n");
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(argv[2], error)) {
        const char* reason = std::filesystem::exists(argv[2], error) ? "it is not a folder" : "there is no such folder";
        std::fprintf(stderr, "contentserver: cannot serve %s: %s\n", argv[2], reason);
        return 2;
    }
    // Block the stop signals before the server threads start, so that only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    game::testsupport::TestHttpServer server;
    server.Mount("/cdn", std::filesystem::absolute(argv[2]).string());
    std::printf("content server on %s/cdn\n", server.BaseUrl().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
