/*
 * Joins grids and lists to the binding tree with one template, as they differ only in control and
 * record.
 */
#pragma once

#include "Framework/Runtime/UI/BindableComponents/UIBindableComponent.h"
#include "Framework/Runtime/UI/Lists/UIGrid.h"
#include "Framework/Runtime/UI/Lists/UIScrollRect.h"

namespace Framework::Runtime::inline UI
{

/// Shows or hides a grid or a list, and hands it its record.
template <class Control, class Record>
class UIBindableItems : public UIBindableControl<Control, Record>
{
    using UIBindableControl<Control, Record>::UIBindableControl;

    void Apply(const std::shared_ptr<const Record>& data) override
    {
        // Runs before the Refresh, which also happens when the record hides the object: the
        // entries are handed over either way.
        this->ApplyActive(data->Active);
        this->m_control->Refresh(data);
    }
};

using UIBindableGrid = UIBindableItems<UIGrid, UIBindableGridData>;
using UIBindableScrollRect = UIBindableItems<UIScrollRect, UIBindableScrollRectData>;

}
