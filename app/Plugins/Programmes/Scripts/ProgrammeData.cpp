/*
 * Sets the programme's text-key prefix, from which Subtitle builds its key, so UpdatePrefix has to
 * run before it.
 */
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"

#include "app/Plugins/Localization/Scripts/Localization.h"

namespace Sprout {

void ProgrammeData::UpdatePrefix(const std::string&) { SetPrefix(_prefix.empty() ? "P" + NumberFormatted() : _prefix); }

std::string ProgrammeData::Subtitle() const { return Localization::GetString(Prefix() + "_subtitle"); }

} // namespace Sprout
