#pragma once

#include "Game/Configs/Records/ShopConfigs.h"
#include "Game/Data/GameData.h"
#include "Game/Data/Offers/ClaimRecord.h"

#include <array>

namespace Game::inline Data
{

/// The Type of a fund's rows in "fundsRewards".
enum class FundType
{
    Level = 1,
    Partner = 2,
    Mine = 3
};

/// The three funds: whether each is bought, and which of its rewards were taken. Nothing here ever resets, and the
/// activity centre grants before it marks a claim. A step is known by its slot, which counts from 1.
class FundsInfo : public GameData
{
public:
    /// The positions of a step's three rewards, which are also their fields in the record.
    static constexpr int Free = 2;
    static constexpr int FirstPaid = 3;
    static constexpr int SecondPaid = 4;

    using Steps = std::vector<const FundsRewardsConfig*>;

    void Initialize() override;
    void Deserialize(const JsonData& data) override;

    const Steps& GetFundsConfigs(FundType type) const { return Of(type).List; }

    /// The main-line level, the partners' levels added up, or the mine's depth.
    static int GetProgress(FundType type);

    bool IsBought(FundType type) const { return Of(type).Bought; }

    /// All that a paid order brings, live or recovered.
    void Deliver(FundType type) { Change(Of(type).Bought, true); }

    bool IsCanGet(FundType type, int slot, int pos) const;
    bool IsGot(FundType type, int slot, int pos) const;
    void FundsGetRewards(FundType type, int slot, int pos);

    /// Whether the fund is open and has a reward to take; `index` is the first slot with one, or else 1.
    bool FundsHaveRed(FundType type, int& index) const;
    bool HaveRed() const;

private:
    struct Fund
    {
        Steps List;
        ClaimRecord GotRecord{5, 2}; ///< The slot, its row's id and the three flags.
        bool Bought = false;
    };

    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    void CacheFundsList();
    Fund& Of(FundType type) { return m_funds.at(static_cast<size_t>(type) - 1); }
    const Fund& Of(FundType type) const { return m_funds.at(static_cast<size_t>(type) - 1); }
    static const FundsRewardsConfig* StepAt(const Fund& fund, int slot);
    static bool CanTake(const Fund& fund, int progress, int slot, int pos);

    std::array<Fund, 3> m_funds;
};

}
