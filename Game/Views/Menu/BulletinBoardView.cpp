/*
 * Stamps and saves the present time as ShowDay when the opening begins, then fills in the text
 * from row 1 of the notice table.
 */
#include "Game/Views/Menu/BulletinBoardView.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Mail/BulletinBoardInfo.h"

namespace Game::inline Views
{

DORVO_COMPONENT(BulletinBoardView);

void BulletinBoardView::OnViewOpenAnimationBegin()
{
    Player().BulletinBoardInfo->ShowDay = Now().ToFileTime();
    Player().BulletinBoardInfo->Save();
    RefreshView(Bind().Text("DecsTxt", Tables().GetBulletinBoardConfig(1)->DisplayContent));
}

}
