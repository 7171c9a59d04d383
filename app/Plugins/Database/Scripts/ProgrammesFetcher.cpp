/*
 * Reads a student's programmes, starts one themes read for each and counts the answers. The list
 * is raised once, when the count reaches the number of programmes. If a branch fails, the count
 * stops short and the failure event is raised instead.
 */
#include "app/Plugins/Database/Scripts/ProgrammesFetcher.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

void ProgrammesFetcher::FetchProgrammes(const Cloud::DocumentReference& studentReference)
{
    Debug("Fetching programmes...");
    studentReference.Collection(Constants::Database::PROGRAMMES_REF).Get().ContinueWith(
        [self = Self<ProgrammesFetcher>()](const Cloud::Task<Cloud::QuerySnapshot>& read) { self->OnProgrammesRead(read); });
}

void ProgrammesFetcher::OnProgrammesRead(const Cloud::Task<Cloud::QuerySnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    // The size is read before TakeResult hands the snapshot over, and both counters are set before
    // MakeRecords starts the child reads that count against them.
    _programmesLoaded = 0;
    _programmesToLoad = static_cast<int>(read.Result().Size());
    _programmes = MakeRecords<CloudProgrammeData>(read.TakeResult(), true, "Fetching programme ",
                                                  [this](const auto& programme, const auto& reference) {
                                                      FetchChildren(programme, &CloudProgrammeData::CloudThemesData, &ThemesFetcher::OnThemesLoaded,
                                                                    &ThemesFetcher::FetchThemes, reference, [this] { OnThemesLoaded(); });
                                                  });
    // With no programmes, no child read will ever call OnThemesLoaded, so the empty list is raised
    // here.
    if (_programmesToLoad == 0)
        OnProgrammesLoaded.Raise(_programmes);
}

void ProgrammesFetcher::OnThemesLoaded()
{
    // With three programmes, the calls that count 1 and 2 return and the third raises the list.
    if (++_programmesLoaded < _programmesToLoad)
        return;
    Debug("Themes loaded");
    OnProgrammesLoaded.Raise(_programmes);
}

} // namespace Sprout
