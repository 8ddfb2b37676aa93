/*
 * Runs the back end as a console program: it reads the options, starts the server, prints its
 * address and then waits for signals on the main thread. SIGUSR1 starts a backup on a second
 * thread, while SIGINT or SIGTERM ends the loop, and with it the backup and then the server. An
 * error thrown on the way is printed and makes the exit code 1.
 */
#include "Server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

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
    // Comes after the data directory is settled, since the default is built from it.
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
    // A backup is written beside the requests, and a stop gives it up rather than wait for it.
    std::jthread backup;
    std::atomic<bool> backingUp = false;
    for (int signal = 0; sigwait(&signals, &signal) == 0 && signal == SIGUSR1;)
    {
        // Without this check, the assignment below would ask the running backup to stop and block
        // this loop until it had.
        if (backingUp)
        {
            std::cerr << "A backup is being written already.\n";
            continue;
        }
        backingUp = true;
        // Joins the thread of the previous backup, which has already cleared the flag and so is
        // about to end.
        backup = std::jthread([&](std::stop_token stop) {
            try
            {
                std::cout << "Backed up the saved games to " << server.BackUp(backups, stop).string() << std::endl;
            }
            catch (const std::exception& error)
            {
                std::cerr << error.what() << std::endl;
            }
            backingUp = false;
        });
    }
    // Stops and joins the backup while backingUp still exists: declared after the thread, the flag
    // would be destroyed before it.
    backup = {};
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
