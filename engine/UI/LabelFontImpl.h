#pragma once

// Inside the engine only: the Qt font a label draws its text with, for whatever lays out or
// measures that text, so that measuring and drawing always agree.

#include <QFont>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/UI/Label.h"

namespace Engine {

// The family a label draws with: its own, or the default family when it has none.
inline const std::string& LabelFontFamily(const std::string& family)
{
    return family.empty() ? Label::DefaultFontFamily() : family;
}

// The font of that family at a size in canvas units.
inline QFont LabelFont(const std::string& family, float size, bool bold)
{
    QFont font(QString::fromStdString(LabelFontFamily(family)));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace Engine
