#include "Server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
try
{
    Server::Options options{.ShopTable = Server::BuiltShopTable()};
    std::filesystem::path backups;
    CLI::App app("Dorvo's local back end. Its first line of output is its base address. SIGUSR1 makes it write a "
                 "consistent copy of the saved games while it runs, and say where on a line of its own.");
    app.add_option("--port", options.Port, "Any free port by default")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.DataDir, "The user's data directory by default");
    app.add_option("--shop-table", options.ShopTable, "The built shop table by default");
    app.add_option("--backup-dir", backups,
                   "Where SIGUSR1 writes its copies; \"backups\" in the data directory by default");
    CLI11_PARSE(app, argc, argv);
    if (options.DataDir.empty())
        options.DataDir = Server::DefaultDataDir();
    if (backups.empty())
        backups = options.DataDir / "backups";

    // Blocked before the server's threads start, so that they inherit the mask and the signal arrives here.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Server::LocalServer server(options);
    std::cout << server.BaseAddress() << std::endl;
    for (int signal = 0; sigwait(&signals, &signal) == 0 && signal == SIGUSR1;)
    {
        try
        {
            std::cout << "Backed up the saved games to " << server.BackUp(backups).string() << std::endl;
        }
        catch (const std::exception& error)
        {
            std::cerr << error.what() << std::endl;
        }
    }
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
