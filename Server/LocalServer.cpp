#include "Server/LocalServer.h"

#include "Server/Api.h"
#include "Server/Backup.h"
#include "Server/DataFolder.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <atomic>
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

/// What the workers use. It is shared with them, so that a worker still busy after a stop has it until it ends.
struct Core
{
    explicit Core(const Options& options)
        : Items(ReadPurchaseItems(options.ShopTable)),
          Data(options.DataDir / "server.db", options.Durable, options.Accounts),
          Speaks(options.Settles ? Calls::WithSettling : Calls::FirstOnly)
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
            if (Stopped)
                return Refusal(Status::ServerError, "the back end is stopping");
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

    /// Makes what runs now end soon, and what comes later be refused; from any thread.
    void Interrupt()
    {
        Stopped = true;
        Data.Interrupt();
    }

    FairMutex Mutex;
    FaultHook Hook;
    int RequestCount = 0;
    std::atomic<bool> Stopped = false;
    const std::vector<PurchaseItem> Items;
    Database Data;
    const Calls Speaks;
};

}

struct LocalServer::State
{
    explicit State(const Options& options)
        : Shared(std::make_shared<Core>(options)),
          Listener(options.Port, options.Limits,
                   [core = Shared](Request request) { return core->Serve(std::move(request)); })
    {}

    const std::shared_ptr<Core> Shared;
    HttpServer Listener;
};

LocalServer::LocalServer(const Options& options) : m_state(std::make_unique<State>(options)) {}

LocalServer::~LocalServer()
{
    // A request still at a worker after the stop's second is cut short; its worker ends on its own.
    m_state->Listener.Stop([core = m_state->Shared] { core->Interrupt(); });
}

std::string LocalServer::BaseAddress() const
{
    return fmt::format("{}{}", m_state->Listener.Origin(), BasePath);
}

bool LocalServer::MarkPaid(const std::string& userId, const std::string& productId)
{
    const std::scoped_lock lock(m_state->Shared->Mutex);
    return m_state->Shared->Data.MarkPaid(userId, productId);
}

std::filesystem::path LocalServer::BackUp(const std::filesystem::path& folder, std::stop_token stop)
try
{
    std::error_code made;
    if (!std::filesystem::create_directories(folder, made) && made)
        throw std::runtime_error(fmt::format("the folder cannot be made ({}): make it, or choose another with "
                                             "--backup-dir",
                                             made.message()));
    if (!MayWrite(folder))
        throw std::runtime_error("the folder is read-only to the user that runs the back end: let that user write in "
                                 "it, or choose another with --backup-dir");
    const auto moment = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::filesystem::path file = folder / fmt::format("server-{:%Y%m%dT%H%M%SZ}.db", moment);
    for (int another = 2; std::filesystem::exists(file) || std::filesystem::exists(Backup::Partial(file)); ++another)
        file = folder / fmt::format("server-{:%Y%m%dT%H%M%SZ}-{}.db", moment, another);
    Core& core = *m_state->Shared;
    std::unique_lock lock(core.Mutex);
    auto copy = std::make_unique<Backup>(core.Data, file);
    try
    {
        // Each step in a turn of its own, so that the requests that come meanwhile wait for one step at most.
        while (true)
        {
            if (stop.stop_requested())
                throw std::runtime_error("the back end is stopping");
            const bool more = copy->Step();
            lock.unlock();
            if (!more)
                break;
            lock.lock();
        }
    }
    catch (const std::exception&)
    {
        if (!lock.owns_lock())
            lock.lock();
        copy.reset();
        throw;
    }
    copy->Finish();
    return file;
}
catch (const std::exception& error)
{
    throw std::runtime_error(fmt::format("Cannot back up the saved games to {}: {}", folder.string(), error.what()));
}

void LocalServer::SetFaultHook(FaultHook hook)
{
    const std::scoped_lock lock(m_state->Shared->Mutex);
    m_state->Shared->Hook = std::move(hook);
    m_state->Shared->RequestCount = 0;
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
