/*
 * Plays a level in which a child drags eyebrows, eyes and a mouth onto a head to make the face
 * that the title asks for, and checks how its authored data is read. The fixture packages small
 * pictures and authors three faces; Show plays the level, and the helpers find a part, drag it and
 * tap the validate button. A part moves between its row, a drag layer and the head, so the tests
 * follow its parent object as well as what the view reports as placed. The reader test needs no
 * screen and works on JSON alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/Face.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/FacePart.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelData.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelState.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelView.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using Levels::ReconstitutionLevelSpace::FacePart;
using Levels::ReconstitutionLevelSpace::ReconstitutionLevelData;
using Levels::ReconstitutionLevelSpace::ReconstitutionLevelState;
using Levels::ReconstitutionLevelSpace::ReconstitutionLevelView;
using Type = FacePart::FacePartType;

constexpr const char* FaceTexts = "validate=OK\ncontinue=Continue\nreconstitution_eyebrowes=Eyebrows\nreconstitution_eyes=Eyes\n"
                                  "reconstitution_mouths=Mouths\nP01_T01_M01_L01_game1_description=Make a happy face\n"
                                  "P01_T01_M01_L01_game2_description=Make a sad face\nP01_T01_M01_L01_game3_description=Make a surprised face\n"
                                  "P01_T01_M01_L01_points=Well done! You earned {0} drops.\n";

class ReconstitutionLevelTest : public Testing::GameLevelTest {
protected:
    // Prepares the pictures and the level data before a test body runs, so a test has only to call
    // Show. The pictures must be packaged under the same names that the lists below refer to.
    ReconstitutionLevelTest()
    {
        using Testing::GameContentFolder;
        content.Package("Faces", {{"Head.svg", GameContentFolder::PictureBytes("#F1C6A0", 400, 400)},
                                  {"Brow0.svg", GameContentFolder::PictureBytes("#4A3228", 248, 60)},
                                  {"Brow1.svg", GameContentFolder::PictureBytes("#6B4A3A", 248, 60)},
                                  {"Brow2.svg", GameContentFolder::PictureBytes("#8D6E63", 248, 60)},
                                  {"Eye0.svg", GameContentFolder::PictureBytes("#3F7CEB", 248, 90)},
                                  {"Eye1.svg", GameContentFolder::PictureBytes("#4FC3F7", 248, 90)},
                                  {"Eye2.svg", GameContentFolder::PictureBytes("#9FA8DA", 248, 90)},
                                  {"Mouth0.svg", GameContentFolder::PictureBytes("#C93A3F", 168, 84)},
                                  {"Mouth1.svg", GameContentFolder::PictureBytes("#F06292", 168, 84)},
                                  {"Mouth2.svg", GameContentFolder::PictureBytes("#7A2327", 168, 84)}});
        // One head serves the three faces, which is why the first number of every question is 0.
        data->_headList = {Engine::AssetReference("Faces/Head.svg")};
        for (int i = 0; i < 3; ++i) {
            data->_eyebrowList.emplace_back("Faces/Brow" + std::to_string(i) + ".svg");
            data->_eyeList.emplace_back("Faces/Eye" + std::to_string(i) + ".svg");
            data->_mouthList.emplace_back("Faces/Mouth" + std::to_string(i) + ".svg");
        }
        // A happy, a sad and a surprised face: the parts of each at the same position.
        for (int i = 0; i < 3; ++i)
            data->_questionList.push_back({0, i, i, i});
        RecordPopups();
    }
    ReconstitutionLevelState& Show()
    {
        auto* state = PlayUntilShown<ReconstitutionLevelState>(data, FaceTexts);
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static ReconstitutionLevelView& View(ReconstitutionLevelState& state) { return *state._view; }
    static Engine::SceneObject* Row(ReconstitutionLevelState& state, Type type)
    {
        // The panels stand in the order eyebrows, eyes, mouth; the captions checked in the tests
        // use the same positions.
        return View(state)._partPanel[type == Type::Eyebrow ? 0 : type == Type::Eye ? 1 : 2];
    }
    // The part of that kind and position, in its row or on the head.
    static FacePart* Part(ReconstitutionLevelState& state, Type type, int index)
    {
        // The search goes by kind and authored index, never by place in the row, because the parts
        // are shuffled and a returned part may stand elsewhere. The drag layer is included so that
        // a part is still found while it is between its row and the head. Children that are no
        // parts, such as the caption, are passed over.
        for (Engine::SceneObject* root : {Row(state, type), &View(state).Head()->Object(), View(state)._dragLayer})
            for (Engine::SceneObject* child : root->Children())
                if (auto* part = child->GetComponent<FacePart>(); part && part->Type == type && part->Index == index)
                    return part;
        return nullptr;
    }
    // Drags from the centre of the part to the centre of the head and demands that the view now
    // reports this very part as placed. A fatal failure in here ends only this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void DropOnHead(ReconstitutionLevelState& state, Type type, int index)
    {
        FacePart* part = Part(state, type, index);
        ASSERT_NE(part, nullptr);
        host->Drag(host->CenterOf(part->Object()), host->CenterOf(View(state).Head()->Object()));
        host->Step();
        ASSERT_EQ(View(state).Placed(type), part);
    }
    // Reads the state of the button and does not tap it, so a test can ask between two drops.
    bool CanValidate(ReconstitutionLevelState& state) { return View(state)._continueButton->Interactable(); }
    void Validate(ReconstitutionLevelState& state)
    {
        ASSERT_TRUE(host->Tap(View(state)._continueButton->Object()));
        host->Step();
    }

    std::shared_ptr<ReconstitutionLevelData> data = std::make_shared<ReconstitutionLevelData>();
};

TEST_F(ReconstitutionLevelTest, TheChildMakesEachFaceKeepsTheRightPartsAndEarnsFiveDropsAFace)
{
    ReconstitutionLevelState& state = Show();
    EXPECT_EQ(state._navigationBar->_title->Text(), "Make a happy face");
    for (Type type : {Type::Eyebrow, Type::Eye, Type::Mouth})
        EXPECT_EQ(Row(state, type)->ChildCount(), 4u) << "a caption and three parts";
    EXPECT_EQ(View(state)._captions[0]->Text(), "Eyebrows");
    EXPECT_FALSE(CanValidate(state));
    Picture("reconstitution-1-parts");

    // Two kinds out of three are on the head after these drops, which is not yet enough to
    // validate.
    ASSERT_NO_FATAL_FAILURE(DropOnHead(state, Type::Eyebrow, 0));
    ASSERT_NO_FATAL_FAILURE(DropOnHead(state, Type::Eye, 1));
    EXPECT_FALSE(CanValidate(state)) << "one part of each kind first";
    // A second pair of eyes sends the first back, last in its row.
    ASSERT_NO_FATAL_FAILURE(DropOnHead(state, Type::Eye, 2));
    // Looked up again by its index, since the head holds one pair of eyes at a time and the
    // replaced pair has changed parent. It joins the end of the row and does not return to its
    // former place.
    FacePart* firstEyes = Part(state, Type::Eye, 1);
    EXPECT_EQ(firstEyes->Object().Parent(), Row(state, Type::Eye));
    EXPECT_EQ(Row(state, Type::Eye)->Children().back(), &firstEyes->Object());
    ASSERT_NO_FATAL_FAILURE(DropOnHead(state, Type::Mouth, 0));
    EXPECT_TRUE(CanValidate(state));
    Picture("reconstitution-2-placed");

    // The eyes are wrong: only they go back, the right parts stay on the head, held.
    Validate(state);
    EXPECT_EQ(View(state).Placed(Type::Eye), nullptr);
    EXPECT_EQ(Part(state, Type::Eye, 2)->Object().Parent(), Row(state, Type::Eye));
    ASSERT_NE(View(state).Placed(Type::Eyebrow), nullptr);
    EXPECT_TRUE(View(state).Placed(Type::Eyebrow)->IsLocked());
    EXPECT_TRUE(View(state).Placed(Type::Mouth)->IsLocked());
    // With the eyes gone a kind is lacking again, so the button has to be unusable until another
    // pair is dropped.
    EXPECT_FALSE(CanValidate(state));
    FacePart* mouth = View(state).Placed(Type::Mouth);
    // The same kind of drag takes an unlocked part off the head in the next test; here the lock
    // has to defeat it.
    host->Drag(host->CenterOf(mouth->Object()), {540, 200});
    host->Step();
    EXPECT_EQ(View(state).Placed(Type::Mouth), mouth) << "a right part, held, cannot be taken off";
    ASSERT_NO_FATAL_FAILURE(DropOnHead(state, Type::Eye, 0));
    Validate(state);

    // The first face is finished, so the loop covers faces 1 and 2 and drops the parts that bear
    // the same number.
    for (int face = 1; face < 3; ++face) {
        EXPECT_EQ(state._navigationBar->_title->Text(), face == 1 ? "Make a sad face" : "Make a surprised face");
        EXPECT_EQ(View(state).CurrentQuestionIndex(), face);
        for (Type type : {Type::Eyebrow, Type::Eye, Type::Mouth}) {
            EXPECT_EQ(View(state).Placed(type), nullptr) << "a new head starts bare";
            // Counted before the drop below, because a part on the head is no longer a child of
            // its row: one caption and three parts make 4.
            EXPECT_EQ(Row(state, type)->ChildCount(), 4u) << "every part is back in its row";
            ASSERT_NO_FATAL_FAILURE(DropOnHead(state, type, face));
        }
        Validate(state);
    }
    host->StepSeconds(0.5f);
    // Three faces at five drops each give 15; the wrong try on the first face costs nothing.
    EXPECT_EQ(PopupText(), "Well done! You earned 15 drops.");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 15);
}

TEST_F(ReconstitutionLevelTest, APartReleasedAwayOrTakenOffTheHeadGoesBackWithItsSizeAndAnchorsAndCanBePlacedAgain)
{
    ReconstitutionLevelState& state = Show();
    // The steps come before anything is measured, so that the position and size kept for
    // comparison are those of a row already laid out.
    host->Step(2);
    FacePart* eyes = Part(state, Type::Eye, 0);
    Engine::SceneObject* row = Row(state, Type::Eye);
    // The place is read and not assumed, since shuffling can put this part anywhere behind the
    // caption.
    const int place = eyes->Object().SiblingIndex();
    const Engine::Rect before = eyes->Rect().WorldRect();
    const Engine::Vector2 anchorMin = eyes->Rect().AnchorMin();
    const Engine::Vector2 anchorMax = eyes->Rect().AnchorMax();

    // The point lies away from the head, so the part was never placed. It goes back to the place
    // it left, unlike a part replaced on the head, which goes last.
    host->Drag(host->CenterOf(eyes->Object()), {540, 150});
    host->Step(2);
    EXPECT_EQ(eyes->Object().Parent(), row);
    EXPECT_EQ(eyes->Object().SiblingIndex(), place) << "released away, back in its own place";
    EXPECT_NEAR(eyes->Rect().WorldRect().x, before.x, 0.5f);
    EXPECT_NEAR(eyes->Rect().WorldRect().width, before.width, 0.5f);

    ASSERT_NO_FATAL_FAILURE(DropOnHead(state, Type::Eye, 0));
    // The growth has to be seen here, or the later check that the part regains its own size would
    // prove nothing.
    EXPECT_GT(eyes->Rect().WorldRect().width, before.width) << "on the head it takes the head's scale";
    Picture("reconstitution-3-eyes-on-head");
    host->Drag(host->CenterOf(eyes->Object()), {540, 150});
    host->Step(2);
    EXPECT_EQ(View(state).Placed(Type::Eye), nullptr) << "taken off the head";
    EXPECT_EQ(eyes->Object().Parent(), row);
    // Being placed on the head may change anchors as well as scale. Both must be restored,
    // otherwise the row would lay out a returned part differently from its neighbours.
    EXPECT_EQ(eyes->Rect().AnchorMin(), anchorMin);
    EXPECT_EQ(eyes->Rect().AnchorMax(), anchorMax);
    EXPECT_NEAR(eyes->Rect().WorldRect().width, before.width, 0.5f) << "its own size again";
    EXPECT_NEAR(eyes->Rect().WorldRect().height, before.height, 0.5f);
    // No validation has taken place, so the part must still be free to move; the drop that follows
    // shows that it can be used again.
    EXPECT_FALSE(eyes->IsLocked());

    ASSERT_NO_FATAL_FAILURE(DropOnHead(state, Type::Eye, 0));
    EXPECT_EQ(eyes->Object().Parent(), &View(state).Head()->Object());
}

TEST_F(ReconstitutionLevelTest, EveryVisitMakesItsOwnShuffledPartsUnderTheCaptionsThatFollowTheLanguage)
{
    ReconstitutionLevelState& first = Show();
    // A part is left on the head on purpose: the next visit has to clear the head as well as the
    // rows.
    ASSERT_NO_FATAL_FAILURE(DropOnHead(first, Type::Mouth, 1));
    ASSERT_TRUE(host->Tap(first._navigationBar->_rightButton->Object()));
    Slide();
    Start(*ModuleAt(0, 0));
    // The screen may need several frames to come back, so frames are stepped until the state is on
    // show.
    ASSERT_TRUE(DrainUntil([&] {
        host->Step();
        return OnShowAs<ReconstitutionLevelState>() != nullptr;
    }));
    Slide();
    ReconstitutionLevelState& state = *OnShowAs<ReconstitutionLevelState>();
    EXPECT_EQ(&state, &first) << "one screen serves every visit";
    for (Type type : {Type::Eyebrow, Type::Eye, Type::Mouth}) {
        // Parts kept from the last visit would push this count above 4, because the state and its
        // view are reused.
        EXPECT_EQ(Row(state, type)->ChildCount(), 4u) << "the parts of the last visit are gone";
        EXPECT_NE(Row(state, type)->Child(0)->GetComponent<Engine::Label>(), nullptr) << "the caption stays first";
        EXPECT_EQ(View(state).Placed(type), nullptr);
    }
    EXPECT_EQ(View(state).Head()->Object().ChildCount(), 0u);

    // The French texts hold the description of the first face alone, which is the one on show
    // after the restart.
    localization.Use(FaceTexts, "validate=OK\nreconstitution_eyebrowes=Sourcils\nreconstitution_eyes=Yeux\nreconstitution_mouths=Bouches\n"
                        "P01_T01_M01_L01_game1_description=Fais un visage joyeux\n");
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    // One frame is given to the captions and the title to take up the new language without the
    // level being restarted.
    host->Step();
    EXPECT_EQ(View(state)._captions[0]->Text(), "Sourcils");
    EXPECT_EQ(View(state)._captions[2]->Text(), "Bouches");
    EXPECT_EQ(state._navigationBar->_title->Text(), "Fais un visage joyeux");
}

TEST(ReconstitutionLevelReaderTest, ReadsTheFacesOrRefusesARowWithoutPartsAnIdThatNamesNothingAndNoQuestion)
{
    using nlohmann::json;
    // A small level that is accepted as it stands; the cases below spoil one value each. The mouth
    // and eyebrow ids differ, 1 and 0, so a reader that mixed up the two fields would be noticed.
    const json level = {{"Type", "Reconstitution"},
                        {"Number", 1},
                        {"CycleMask", 28},
                        {"_headList", {"P02_T05/Head.svg"}},
                        {"_mouthList", {"P02_T05/MouthSmile.svg", "P02_T05/MouthSad.svg"}},
                        {"_eyebrowList", {"P02_T05/BrowsHappy.svg", "P02_T05/BrowsSad.svg"}},
                        {"_eyeList", {"P02_T05/EyesOpen.svg", "P02_T05/EyesSad.svg"}},
                        {"_questionList", {{{"_headId", 0}, {"_mouthId", 1}, {"_eyeId", 1}, {"_eyebrowId", 0}}}}};
    // An empty message means that the level is accepted. Ids count from 0, so with two mouths the
    // id 2 is the first one past the end, and -1 tests the other side of the range.
    const std::vector<Testing::ReaderCase> cases{
        {"as authored", [](json&) {}, ""},
        {"no eyes", [](json& l) { l["_eyeList"] = json::array(); }, "P.json: _eyeList: needs at least one picture"},
        {"a mouth that is not there", [](json& l) { l["_questionList"][0]["_mouthId"] = 2; },
         "P.json: _questionList[0]._mouthId: 2 names no picture of the 2"},
        {"a head before the first", [](json& l) { l["_questionList"][0]["_headId"] = -1; },
         "P.json: _questionList[0]._headId: -1 names no picture of the 1"},
        {"no question", [](json& l) { l["_questionList"] = json::array(); }, "P.json: _questionList: needs at least one question"},
    };
    Testing::ReadEachCase<ReconstitutionLevelData>(level, cases, [](const ReconstitutionLevelData& read) {
        ASSERT_EQ(read.QuestionList().size(), 1u);
        EXPECT_EQ(read.QuestionList()[0].MouthId(), 1);
        EXPECT_EQ(read.QuestionList()[0].EyebrowId(), 0);
        EXPECT_EQ(read.EyeList()[1].Key(), "P02_T05/EyesSad.svg");
    }, {.match = Testing::RefusalMatch::Start});
}

} // namespace
