/*
 * Starts the desktop game: it settles the data directory and the back end's address, then builds
 * the window, an optional local server, the runtime, sound, the sandbox host and the game window,
 * and runs until the game ends. The order matters, since the sandbox reads the current runtime's
 * settings and the game window steps that runtime. Locals go in reverse order, so the window
 * outlasts everything that is built after it.
 */
#include "Desktop/GameWindow.h"
#include "Desktop/MixerDevice.h"
#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Runtime/GameApplication.h"
#include "Server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
try
{
    std::string dataDir;
    std::string serverUrl;
    CLI::App app("Dorvo, an idle action RPG.");
    app.add_option("--data-dir", dataDir, "The user's data directory by default");
    app.add_option("--server", serverUrl, "A back end's base address; by default the game runs its own");
    CLI11_PARSE(app, argc, argv);
    if (dataDir.empty())
        dataDir = Server::DefaultDataDir();

    Engine::Window window("Dorvo");

    // Outlives the runtime, which may send to it until its end.
    std::optional<Server::LocalServer> server;
    // Without --server, a local server starts here and its address replaces the empty one;
    // otherwise `server` stays empty.
    if (serverUrl.empty())
        serverUrl = server.emplace(Server::Options{dataDir, Server::BuiltShopTable()}).BaseAddress();

    Engine::RuntimeSettings settings{.DataFolder = dataDir};
    settings.TextResources.Set("ServerUrl", serverUrl);
    Engine::Runtime runtime(std::move(settings));
    Desktop::MixerDevice::InstallIfPresent();
    Desktop::Sandbox::Install(Desktop::Sandbox::Manner::Ask);
    Desktop::GameWindow game(window);
    Framework::Runtime::GameApplication::Launch();
    game.Run();
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << "Dorvo cannot run: " << error.what() << '\n';
    return 1;
}
