/*
 * Holds fixed layout sizes for one object and reports them through the LayoutSource getters, where
 * LayoutUtility combines them with the object's other sources. Each setter compares before it
 * stores, and marks the layout dirty only on a real change.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/Layout.h"

namespace Engine {

// Overrides the layout sizes of its object. A negative value leaves that size to the others.
class LayoutElement : public Component, public LayoutSource {
public:
    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

    // LayoutUtility::IgnoresLayout counts this only while the component is enabled.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    void SetLayoutPriority(int value);

private:
    void Set(float& field, float value);
    void Changed();

    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _preferredWidth = -1;
    float _flexibleWidth = -1;
    float _minHeight = -1;
    float _preferredHeight = -1;
    float _flexibleHeight = -1;
    // One above the 0 that LayoutSource returns by default, so a non-negative size here replaces
    // such a source's size even when it is smaller.
    int _layoutPriority = 1;
};

} // namespace Engine
