#include "Server/LocalServer.h"

#include "Server/Api.h"

#include <fmt/format.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace Server
{
namespace
{

constexpr std::string_view BasePath = "/apple/dorvo";

/// Lets threads in in the order that they came. With a plain mutex, a worker that has just carried out a large save
/// could take the database again for the next one before the worker that has waited with the game's request.
class FairMutex
{
public:
    void lock()
    {
        std::unique_lock lock(m_mutex);
        const uint64_t ticket = m_next++;
        m_turn.wait(lock, [&] { return m_serving == ticket; });
    }

    void unlock()
    {
        {
            const std::scoped_lock lock(m_mutex);
            ++m_serving;
        }
        m_turn.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    uint64_t m_next = 0;
    uint64_t m_serving = 0;
};

}

struct LocalServer::State
{
    explicit State(const Options& options)
        : Items(ReadPurchaseItems(options.ShopTable)),
          Data(options.DataDir / "server.db", options.Durable, options.Accounts),
          Speaks(options.Settles ? Calls::WithSettling : Calls::FirstOnly),
          Listener(options.Port, options.Limits, [this](Request request) { return Serve(std::move(request)); })
    {}

    Response Serve(Request request)
    {
        if (!request.Path.starts_with(BasePath))
            return Refusal(Status::NotFound, "no such endpoint");
        request.Path.erase(0, BasePath.size());
        const ParsedBody body(request, Speaks);
        std::string().swap(request.Body);
        if (body.Refused())
            return *body.Refused();

        Fault fault = Fault::None;
        std::optional<Outcome> outcome;
        {
            const std::scoped_lock lock(Mutex);
            fault = Hook ? Hook({++RequestCount, request.Method, request.Path}) : Fault::None;
            switch (fault)
            {
            case Fault::Refused: return {.Broken = true};
            case Fault::ServerError: return Refusal(Status::ServerError, "injected fault");
            case Fault::TooLarge: return Refusal(Status::TooLarge, "injected fault");
            case Fault::NotFound: return Refusal(Status::NotFound, "injected fault");
            case Fault::Conflict: return Refusal(Status::Conflict, "injected fault");
            case Fault::Garbage: return {.Body = "<html>\xff{"};
            case Fault::Resent: Answer(request, body, Data, Items, Speaks); break;
            case Fault::AnswerLost:
            case Fault::None: break;
            }
            outcome.emplace(Answer(request, body, Data, Items, Speaks));
        }
        // Written once the database is let go, for a full load takes longer to write than to read.
        Response response = std::move(*outcome).Write();
        response.Broken = fault == Fault::AnswerLost && response.WantsRoom == 0;
        return response;
    }

    FairMutex Mutex;
    FaultHook Hook;
    int RequestCount = 0;
    const std::vector<PurchaseItem> Items;
    Database Data;
    const Calls Speaks;
    // Last, so that its threads end before anything that they use.
    HttpServer Listener;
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
