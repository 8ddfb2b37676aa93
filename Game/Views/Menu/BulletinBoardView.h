#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The notice, and the record that it was seen.
class BulletinBoardView : public UIView
{
    void OnViewOpenAnimationBegin() override;
};

}
