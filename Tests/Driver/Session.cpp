/*
 * Runs the game for scripts by stepping one runtime by hand. The data folder and the back end
 * belong to the session and outlive each runtime, so a restart finds the saves and the server of
 * the run before. Time passes only through Step: the waits, the start-up and the uploads on
 * quitting all go through it, and so does the check that Watch installs. Between Quit and Start
 * there is no runtime, and nothing may step.
 */
#include "Tests/Driver/Session.h"

#include "Desktop/Farewell.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/GameApplication.h"
#include "Framework/Runtime/UI/UIAudit.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Main/LoadingTipsView.h"
#include "Game/Views/Main/MainBottomView.h"
#include "Tests/Driver/MeantFindings.h"

#include <cmath>

namespace Driver
{

// The sink reads members declared before it, so they are ready for the first message. The runtime
// is declared last and destroyed first, so what it logs while closing still reaches the sink.
Session::Session(Options options)
    : m_options(std::move(options)), m_sink([this](Log::Level level, std::string_view message) {
          if (m_backEndDown || m_options.Faults)
              return;
          m_errorCount += level >= Log::Level::Error ? 1 : 0;
          if (level >= Log::Level::Warning)
              Log::WriteToStandardError(level, message);
      })
{
    if (m_options.DataDir.empty())
        m_options.DataDir = m_temporaryFolder.Path();

    if (m_options.ServerUrl.empty())
    {
        // Must follow the default above: a folder the caller named is durable, the temporary one
        // is not.
        const bool durable = m_options.DataDir != m_temporaryFolder.Path();
        m_options.ServerUrl =
            m_server.emplace(Server::Options{m_options.DataDir, Server::BuiltShopTable(), durable}).BaseAddress();
        // Set before Start, so that even the first request meets it.
        m_server->SetFaultHook(m_options.Faults);
    }
    Start(m_options.Now);
}

void Session::Restart(double secondsLater)
{
    // Read before Quit destroys the runtime. Restart(0) resumes at the same moment.
    const DateTime next = Now().AddSeconds(secondsLater);
    Quit();
    Start(next);
}

void Session::Quit()
{
    // Uploads progress only while the game steps, hence the callback.
    Desktop::FinishUploads([this] { Step(); });
    m_runtime.reset();
}

void Session::SetSandbox(Desktop::Sandbox::Manner answers)
{
    Desktop::Sandbox::Get().Answers = m_sandbox = answers;
}

void Session::SetBackEndDown(bool down)
{
    if (!m_server)
        throw Error("the back end is not the driver's own");
    m_backEndDown = down;
    // Replaces any hook from the options, also when `down` is false. `down` is captured by value
    // because the hook outlives this call.
    m_server->SetFaultHook([down](const auto&) { return down ? Server::Fault::Refused : Server::Fault::None; });
}

void Session::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        m_runtime->Step();
        if (m_check)
            m_check();
    }
}

void Session::Watch(const std::function<void()>& play, std::function<void()> check)
{
    // The guard's deleter puts the outer check back even if `play` throws. Watches can nest, but
    // only the innermost check runs.
    const auto restore = [outer = std::exchange(m_check, std::move(check))](Session* self) { self->m_check = outer; };
    const std::unique_ptr<Session, decltype(restore)> guard(this, restore);
    play();
}

void Session::Wait(double seconds)
{
    // Rounded, as a quotient just under a whole number would lose a step: Wait(2) takes 120.
    Step(ToInt(std::round(seconds / Engine::Runtime::FrameTime)));
}

void Session::WaitUntil(const std::function<bool()>& condition, std::string_view what)
{
    // The condition is tested before the first step, so one that already holds costs no time.
    for (const double end = Clock::Get().Time(TimeBase::Real) + 60; !condition(); Step())
    {
        if (Clock::Get().Time(TimeBase::Real) > end)
            throw Error(Format("waited a minute in vain for {0}", what));
    }
}

void Session::Start(DateTime now)
{
    m_runtime.emplace(RuntimeSettings{.Seed = m_options.Seed,
                                      .Now = now,
                                      .DataFolder = m_options.DataDir,
                                      .WaitForRequests = true,
                                      .TextResources = {{"ServerUrl", m_options.ServerUrl}}});
    Desktop::Sandbox::Install(m_sandbox);
    UIAudit::Get().Enable(MeantFindings());
    const Ref application = GameApplication::Launch();
    // A question at start-up, such as what to do with a save that cannot be read, is the script's to answer.
    const auto asks = [] { return Screens().GetOpenedView<Game::MsgBoxView>() && !Screens().HaveProcessingView(); };
    WaitUntil([&] { return application->IsStartupOver() || asks(); }, "the start-up");
    // The script now has to answer the box, so the waits and the tutorial setting below are
    // skipped.
    if (!application->IsStartupOver())
        return;
    WaitUntil([] { return Screens().GetOpenedView<Game::MainBottomView>() && !Screens().HaveProcessingView(); },
              "the main screen");
    if (!m_options.Tutorial)
        Game::Player().GuideInfo->FinishAllGuides();
    WaitUntil([] { return !Scene::Get().Root().Find(Game::LoadingTipsView::ObjectName); }, "the first battle");
}

}
