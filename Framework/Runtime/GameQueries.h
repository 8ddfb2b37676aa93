#pragma once

#include "Engine/Core/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace Framework::Runtime
{

/// The framework's few questions to the game. These answers hold until the game entry installs its own.
class GameQueries
{
public:
    virtual ~GameQueries() = default;

    static const GameQueries& Current() { return *Installed::Get().Queries; }
    static void Install(std::unique_ptr<GameQueries> queries) { Installed::Get().Queries = std::move(queries); }

    /// Whether a tutorial is running.
    virtual bool IsGuiding() const { return false; }
    virtual bool IsInMine() const { return false; }

    /// The text of a custom word, in the player's language.
    virtual std::string Word(std::string_view key) const { return std::string(key); }

private:
    struct Installed : Engine::Service<Installed>
    {
        std::unique_ptr<GameQueries> Queries = std::make_unique<GameQueries>();
    };
};

}
