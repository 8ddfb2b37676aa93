/*
 * Gathers what a message box shows and runs, filling in the captions that the caller left empty.
 */
#include "Game/Views/Common/MsgBoxViewData.h"

#include "Framework/Runtime/GameQueries.h"

namespace Game::inline Views
{
namespace
{

std::string CaptionOr(std::string caption, std::string_view usualWord)
{
    return caption.empty() ? GameQueries::Current().Word(usualWord) : std::move(caption);
}

}

// With a content alone, both captions get their usual words and both actions stay empty, so the
// box shows no button.
MsgBoxViewData::MsgBoxViewData(std::string content, std::string sureBtnStr, Action sureback, std::string cancelBtnStr,
                               Action cancelback)
    : Content(std::move(content)), SureBtnStr(CaptionOr(std::move(sureBtnStr), "MoreRewardView_SureBtn_Txt")),
      Sureback(std::move(sureback)), CancelBtnStr(CaptionOr(std::move(cancelBtnStr), "MsgBoxView_CancelBtn_BtnTxt")),
      Cancelback(std::move(cancelback))
{}

}
