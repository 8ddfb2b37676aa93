/*
 * Decides anew in every update whether the viewport takes touches, from the line count of the text
 * beside it.
 */
#include "Framework/Runtime/UI/TextLineCountDo.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/Text.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(TextLineCountDo);

void TextLineCountDo::Describe(Fields& fields)
{
    fields("viewPort", m_viewPort)("limitLintCount", LimitLintCount);
}

void TextLineCountDo::Update()
{
    // With a limit of 5, five lines leave touches off and a sixth turns them on.
    m_viewPort->GetComponent<Graphic>()->TouchTarget = Node().GetComponent<Text>()->LineCount() > LimitLintCount;
}

}
