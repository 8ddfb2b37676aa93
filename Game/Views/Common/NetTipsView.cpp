/*
 * Puts the notice's text in place as it opens, if it has data.
 */
#include "Game/Views/Common/NetTipsView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(NetTipsView);

void NetTipsView::OnViewOpenAnimationBegin()
{
    if (const auto data = DataAs<NetTipsViewData>())
        RefreshView(Bind().Text("TipsTxt", data->Content));
}

}
