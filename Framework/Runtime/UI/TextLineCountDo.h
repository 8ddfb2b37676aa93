#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

/// On a text in a scroll view: the viewport takes touches only while the text has more lines than the limit.
class TextLineCountDo : public Component
{
public:
    int LimitLintCount = 0;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<SceneObject> m_viewPort;
};

}
