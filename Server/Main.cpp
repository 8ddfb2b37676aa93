#include "Server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
try
{
    Server::Options options{.ShopTable = Server::BuiltShopTable()};
    CLI::App app("Dorvo's local back end. Its first line of output is its base address.");
    app.add_option("--port", options.Port, "Any free port by default")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.DataDir, "The user's data directory by default");
    app.add_option("--shop-table", options.ShopTable, "The built shop table by default");
    CLI11_PARSE(app, argc, argv);
    if (options.DataDir.empty())
        options.DataDir = Server::DefaultDataDir();

    // Blocked before the server's threads start, so that they inherit the mask and the signal arrives here.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    const Server::LocalServer server(options);
    std::cout << server.BaseAddress() << std::endl;
    int signal = 0;
    return sigwait(&quit, &signal);
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
