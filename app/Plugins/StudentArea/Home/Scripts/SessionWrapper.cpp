/*
 * Writes a section's title, if it has a label, and empties the container of its tiles.
 */
#include "app/Plugins/StudentArea/Home/Scripts/SessionWrapper.h"

#include "engine/Core/Scene.h"
#include "engine/UI/Label.h"

namespace Sprout {

void SessionWrapper::SetTitle(const std::string& text)
{
    if (_title)
        _title->SetText(text);
}

void SessionWrapper::Clear() { GetScene().DestroyChildren(_themesContent); }

} // namespace Sprout
