#include "Server/LocalServer.h"

#include "Server/Api.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>

namespace Server
{
namespace
{

constexpr std::string_view BasePath = "/apple/dorvo";

}

struct LocalServer::State
{
    explicit State(const Options& options)
        : Items(ReadPurchaseItems(options.ShopTable)), Data(options.DataDir / "server.db", options.Durable),
          Listener(options.Port, options.Limits, [this](Request request) { return Serve(std::move(request)); })
    {}

    Response Serve(Request request)
    {
        if (!request.Path.starts_with(BasePath))
            return Refusal(Status::NotFound, "no such endpoint");
        request.Path.erase(0, BasePath.size());

        const std::scoped_lock lock(Mutex);
        const Fault fault = Hook ? Hook({++RequestCount, request.Method, request.Path}) : Fault::None;
        switch (fault)
        {
        case Fault::Refused: return {.Broken = true};
        case Fault::ServerError: return Refusal(Status::ServerError, "injected fault");
        case Fault::TooLarge: return Refusal(Status::TooLarge, "injected fault");
        case Fault::Garbage: return {.Body = "<html>\xff{"};
        case Fault::AnswerLost:
        case Fault::None: break;
        }
        Response response = Answer(request, Data, Items);
        response.Broken = fault == Fault::AnswerLost;
        return response;
    }

    std::mutex Mutex;
    FaultHook Hook;
    int RequestCount = 0;
    const std::vector<PurchaseItem> Items;
    Database Data;
    // Last, so that its threads end before anything that they use.
    HttpListener Listener;
};

LocalServer::LocalServer(const Options& options) : m_state(std::make_unique<State>(options)) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::BaseAddress() const
{
    return fmt::format("{}{}", m_state->Listener.Origin(), BasePath);
}

bool LocalServer::MarkPaid(const std::string& userId, const std::string& productId)
{
    const std::scoped_lock lock(m_state->Mutex);
    return m_state->Data.MarkPaid(userId, productId);
}

void LocalServer::SetFaultHook(FaultHook hook)
{
    const std::scoped_lock lock(m_state->Mutex);
    m_state->Hook = std::move(hook);
    m_state->RequestCount = 0;
}

std::filesystem::path DefaultDataDir()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "dorvo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/dorvo";
    throw std::runtime_error("HOME is not set: choose a data directory with --data-dir");
}

std::filesystem::path BuiltShopTable()
{
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return programs.parent_path() / "Assets/Game/GameAssets/Tables/shop.json";
}

}
