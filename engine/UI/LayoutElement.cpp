/*
 * Setters that store a changed layout override and then mark the owning object's layout for
 * rebuilding; writing the value already held marks nothing, which spares a needless pass.
 */
#include "engine/UI/LayoutElement.h"

#include "engine/UI/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::Set(float& field, float value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (_ignoreLayout == value)
        return;
    _ignoreLayout = value;
    Changed();
}

void LayoutElement::SetLayoutPriority(int value)
{
    if (_layoutPriority == value)
        return;
    _layoutPriority = value;
    Changed();
}

void LayoutElement::Changed() { LayoutRebuilder::MarkDirty(Object()); }

} // namespace Engine
