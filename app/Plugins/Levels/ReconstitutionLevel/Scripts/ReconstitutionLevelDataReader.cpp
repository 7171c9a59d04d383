/*
 * Turns catalogue fields into level data, refusing empty picture lists and ids outside them. The
 * four lists are read before the questions because each id is checked against its list. The data
 * is returned even after a refusal, so the refusals held by the fields tell whether it is usable.
 */
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelDataReader.h"

#include <string>

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

namespace {

// A list of pictures that must offer at least one.
std::vector<Engine::AssetReference> Pictures(Sprout::ContentFields& fields, const char* field)
{
    std::vector<Engine::AssetReference> pictures = fields.OptionalAssetReferences(field);
    if (pictures.empty())
        fields.Refuse(field, "needs at least one picture");
    return pictures;
}

// An id of a question, which must name a picture of its list.
int Id(Sprout::ContentFields& question, const char* field, const std::vector<Engine::AssetReference>& list)
{
    const int id = question.RequiredInt(field);
    // With four pictures, ids 0 to 3 pass and 4 is refused. An empty list has been refused
    // already, so its ids are not reported as well.
    if (!list.empty() && (id < 0 || id >= static_cast<int>(list.size())))
        question.Refuse(field, std::to_string(id) + " names no picture of the " + std::to_string(list.size()));
    return id;
}

} // namespace

std::shared_ptr<Sprout::LevelData> ReconstitutionLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<ReconstitutionLevelData>();
    data->_headList = Pictures(fields, "_headList");
    data->_mouthList = Pictures(fields, "_mouthList");
    data->_eyebrowList = Pictures(fields, "_eyebrowList");
    data->_eyeList = Pictures(fields, "_eyeList");
    for (Sprout::ContentFields& question : fields.List("_questionList", true)) {
        ReconstitutionLevelData::QuestionInfo& read = data->_questionList.emplace_back();
        read._headId = Id(question, "_headId", data->_headList);
        read._mouthId = Id(question, "_mouthId", data->_mouthList);
        read._eyeId = Id(question, "_eyeId", data->_eyeList);
        read._eyebrowId = Id(question, "_eyebrowId", data->_eyebrowList);
    }
    // Added only when nothing else was refused, so an earlier refusal is not followed by this one.
    if (data->_questionList.empty() && !fields.HasRefusals())
        fields.Refuse("_questionList", "needs at least one question");
    return data;
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
