#pragma once

#include "Game/Data/GameData.h"

namespace Game::inline Configs
{
struct GuideConfig;
}

namespace Game::inline Data
{

/// The tutorials that start only when a screen asks for them.
enum class ClientGuide
{
    None = -1,
    Institute = -2,
};

/// Chooses the tutorial that is due and walks through its steps. Only the finished tutorials are saved, so one that is
/// left before its key step begins again at the next start.
class GuideInfo : public GameData
{
public:
    void Initialize() override;
    void Deserialize(const JsonData& data) override;

    /// Starts the first tutorial that is due, or broadcasts GUIDE_OVER. Does nothing while one runs.
    void StratGuide(ClientGuide clientGuideGroup = ClientGuide::None);

    /// Complete the present step, and end the running tutorial. Both do nothing while none runs.
    void FinishGuide();
    void StopGuide();

    /// The present step; 0 while no tutorial runs.
    int GetGuideId() const { return m_guideId; }
    bool IsGuiding() const { return m_guiding; }

    /// The item of a screen's list that the tutorial points at, handed out once; else -1.
    int GetViewGridParam(std::string_view name);

    /// For the debug panel and the driver.
    void ClearGuide();
    void FinishAllGuides();

private:
    struct Tutorial
    {
        int Finished = 0;

        void MapJson(JsonFields& fields) { fields("Finished", Finished); }
    };

    void MapJson(JsonFields& fields) override { MapRows(fields, m_guideFinishedGroup); }
    bool IsDue(const GuideConfig& step, ClientGuide request) const;
    void NoteScrollTarget(const GuideConfig& step);
    void FinishIfViewIsOpen(const GuideConfig& step);

    int m_guideId = 0;
    bool m_guiding = false;
    OrderedMap<int, Tutorial> m_guideFinishedGroup;
    OrderedMap<std::string, int> m_viewGrid;
};

}
