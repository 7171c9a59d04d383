#include "app/Plugins/UI/Scripts/SproutLocalizedText.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Core/Log.h"
#include "engine/UI/Label.h"

namespace Sprout {

void SproutLocalizedText::Start()
{
    _label = GetComponent<Engine::Label>();
    if (!_label) {
        Engine::Log::Error("SproutLocalizedText on " + Object().Name() + " has no label");
        return;
    }
    Apply();
    // A fixed text would stay in the old language after a switch.
    Listen(Localization::OnLanguageChanged, [this](int) { Apply(); });
}

void SproutLocalizedText::Apply()
{
    if (_label)
        _label->SetText(Localization::GetString(_key));
}

} // namespace Sprout
