/*
 * Checks two things that screens rely on: the icon, frame and colour looked up for an item, and
 * what a change of stats sets off. For the second, a whole session is launched and a witness
 * listens to the combat event, noting what has already been done when it arrives. The order has to
 * be recompute, sound, tell, whether the banner that shows the change is open or not. Playing
 * sounds are counted in the scene itself, so a test waits for old ones to end before it causes a
 * new one.
 */
#include "Engine/Audio/AudioSource.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Views/Main/CombatChangeView.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{
namespace
{

using testing::ElementsAre;

using LookupsTest = PlayerTest;

TEST_F(LookupsTest, EachQualityHasItsFrameAndColourAndAnyOtherTakesTheFirstOnes)
{
    struct Case
    {
        int Quality;
        std::string Frame;
        Color32 Tint;
    };
    // The last two rows lie just outside the range of 1 to 6 and must look like quality 1.
    for (const auto& [quality, frame, tint] : std::vector<Case>{
             {1, "ui_bg_14", {199, 199, 199, 255}},
             {2, "ui_bg_13", {156, 229, 162, 255}},
             {3, "ui_bg_12", {136, 192, 255, 255}},
             {4, "ui_bg_11", {245, 158, 239, 255}},
             {5, "ui_bg_09", {242, 165, 43, 255}},
             {6, "ui_bg_10", {247, 108, 108, 255}},
             {0, "ui_bg_14", {199, 199, 199, 255}},
             {7, "ui_bg_14", {199, 199, 199, 255}},
         })
    {
        EXPECT_EQ(Player().GetQualityIcon(quality), frame) << quality;
        EXPECT_EQ(Player().GetQualityColor(quality), Color::FromBytes(tint)) << quality;
    }
}

TEST_F(LookupsTest, AnItemShowsItsOwnIconInTheFrameOfItsQuality)
{
    // Gold has the frame of quality 2 and the gem that of quality 4; both lookups have to agree.
    for (const auto& [id, look] :
         {std::pair(1, ResIcon{"icon_gold", "ui_bg_13"}), std::pair(2, ResIcon{"icon_gem", "ui_bg_11"})})
    {
        EXPECT_EQ(Player().GetItemIcon(id), look) << id;
        EXPECT_EQ(Player().GetResIcon(id), look) << id;
    }
}

/// Notes, as the combat value is told, what the growth handler has done by then.
class CombatWitness : public Object
{
public:
    CombatWitness() { Events().Subscribe(GameDataEvents::COMBAT_CHANGED, {this, &CombatWitness::Hear}); }

    // The count of held assets just before the change; the test sets it, because a higher count is
    // the sign that the sound was requested.
    size_t HoldsBefore = 0;
    std::vector<double> Combats;
    std::vector<bool> SoundAsked;

private:
    void Hear()
    {
        // Read inside the handler on purpose: a value recomputed only after the event would show
        // up here as the old one.
        Combats.push_back(Player().HeroInfo->GetCombat());
        SoundAsked.push_back(Assets().HoldCount() > HoldsBefore);
    }
};

using StatChangeTest = SessionTest;

TEST_F(StatChangeTest, EachChangeRecomputesThenSoundsOnceThenTellsTheCombatValueWhateverScreensAreOpen)
{
    Launch();
    // Counts the sources that have the growth clip, not those of other sounds. A source may have
    // no clip, hence the check before its name is read.
    const auto growthSounds = [] {
        return std::ranges::count_if(
            Scene::Get().Find("[AudioManager]")->GetComponentsInChildren<AudioSource>(),
            [](const auto& source) { return source->Clip && source->Clip->Name() == "etfx_grow"; });
    };
    RunUntil([&] { return growthSounds() == 0; });
    // The launch may have opened the banner. It is closed first, to show that the sound does not
    // depend on it.
    Screens().CloseView<CombatChangeView>();
    Settle();
    ASSERT_FALSE(Screens().GetOpenedView<CombatChangeView>());
    RunUntil([&] { return growthSounds() == 0; });

    const Ref<CombatWitness> witness = New<CombatWitness>();
    // Gold for the upgrade is given before the combat value and the holds are read, so that the
    // grant is not part of the comparison.
    Player().OnGetResource(ResourceType::Gold, 1000, GainSource::None);
    const double before = Player().HeroInfo->GetCombat();
    witness->HoldsBefore = Assets().HoldCount();
    Player().PropLevelInfo->Upgrade(PropType::Atk);
    EXPECT_GT(Player().HeroInfo->GetCombat(), before);
    EXPECT_THAT(witness->Combats, ElementsAre(Player().HeroInfo->GetCombat())) << "recomputed before it is told";
    EXPECT_THAT(witness->SoundAsked, ElementsAre(true)) << "sounded before it is told";
    // The request is already proven by the witness; the source itself is looked for a few frames
    // later.
    Step(3);
    EXPECT_EQ(growthSounds(), 1) << "with the banner closed";
    RunUntil([&] { return growthSounds() == 0; });

    // The banner open, the mine entered and left: one sound for each change, and none in the mine.
    Screens().OpenView<CombatChangeView>();
    Settle();
    // The last case repeats the first, to show that leaving the mine brings the sound back.
    for (const auto& [inMine, sounds] : {std::pair(false, 1), std::pair(true, 0), std::pair(false, 1)})
    {
        if (inMine)
            Player().EnterMine();
        else
            Player().ExitMine();
        // Drops what entering or leaving may have told, so that the broadcast below accounts for
        // the single entry.
        witness->Combats.clear();
        Events().Broadcast(GameDataEvents::PROP_CHANGE);
        Step(3);
        EXPECT_EQ(growthSounds(), sounds) << inMine;
        // The mine silences only the sound; the combat value is told there too.
        EXPECT_THAT(witness->Combats, testing::SizeIs(1)) << inMine;
        RunUntil([&] { return growthSounds() == 0; });
    }
}

}
}
