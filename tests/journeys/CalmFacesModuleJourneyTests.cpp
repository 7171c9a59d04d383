/*
 * Plays two modules of the games programme through the real screens and checks the drops that each
 * module's document keeps. The app is launched twice, on a teacher's device folder and on a
 * child's, and both launches open the same database file, so the class made in the first can be
 * joined by its code in the second. The fixture's helpers turn a wish such as "put this part on
 * the head" into drags between objects found by their indices. They stop on fatal assertions, so
 * the test wraps them to stop with them. Each step starts from the screen the one before left, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/DraggableImagePart.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelState.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelView.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/Face.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/FacePart.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelState.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelView.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelState.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelView.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Levels::ImageMatchingLevelSpace::DraggableImagePart;
using Levels::ImageMatchingLevelSpace::ImageMatchingLevelState;
using Levels::ImageMatchingLevelSpace::ImageMatchingLevelView;
using Levels::MeditationLevelSpace::GameController;
using Levels::MeditationLevelSpace::MeditationLevelState;
using Levels::ReconstitutionLevelSpace::FacePart;
using Levels::ReconstitutionLevelSpace::ReconstitutionLevelState;
using Levels::ReconstitutionLevelSpace::ReconstitutionLevelView;
using Type = FacePart::FacePartType;

// The games programme's theme of calm and faces: a child plays its module from her code login to
// its End, and the module document keeps her drops.
class CalmFacesModuleJourney : public Testing::SchoolJourney {
protected:
    // The body of this destructor runs before the folders below are destroyed, so the app is
    // closed while its database and data folder still exist. Left to the base class, whose
    // destructor runs after them, it would come too late.
    ~CalmFacesModuleJourney() override { Close(); }

    // Only the device's folder changes from one launch to the next. The database stays in the
    // school folder, which is what lets the child's device find what the teacher's wrote.
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    // Lina's class, offered both programmes.
    void ClassWithBothProgrammes(const std::string& code)
    {
        // A failure inside a helper only returns from that helper, so it is checked here before
        // the programmes are written.
        ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
        // The offer is a single comma-separated text in a document named after the platform the
        // test runs on, so the name is asked for rather than written out.
        Write(CloudClients::Database()->Collection(Constants::Database::APP_DATA_REF).Document(Engine::Device::PlatformName()),
              {{"programs", Cloud::Value("P01,P02")}});
    }
    // The path is fixed to pupil s1, programme02 and theme05. Only the class code and the module
    // vary, so a module of another theme needs another path.
    static Cloud::DocumentReference GamesModule(const std::string& code, const std::string& module)
    {
        using Db = Constants::Database;
        return Doc(Db::CLASSROOMS_REF, code)
            .Collection(Db::STUDENTS_REF).Document("s1")
            .Collection(Db::PROGRAMMES_REF).Document("programme02")
            .Collection(Db::THEMES_REF).Document("theme05")
            .Collection(Db::MODULES_REF).Document(module);
    }
    // Asked of the running app at each call and never kept, so it needs a launched app.
    Engine::AudioSource& Music() { return *app->Channels().AudioCueEventChannel.MusicAudioSource; }
    void OpenCalmMoment() { OpenGamesModule("A calm moment", "Let's take a calm moment together. Are you ready to listen?"); }
    // From the home's themes, or from the theme's modules where the home came back to.
    void OpenGamesModule(const std::string& module, const std::string& popup)
    {
        // The entry is found by its visible title. It is null when the theme's modules are not on
        // screen, and then the way goes through the home's themes.
        auto* entry = LiveWith<StudentArea::ModuleWrapper>([&](StudentArea::ModuleWrapper& e) { return e._title->Text() == module; });
        if (entry) {
            ASSERT_TRUE(host->Tap(entry->Object()));
            host->Step();
        } else {
            // The games' themes lie below the feelings' ones.
            for (int turn = 0; turn < 4; ++turn)
                host->ScrollAt({540, 1000}, {0, 1500});
            // The scrolling gets half a second of frames before the theme is looked for and
            // tapped.
            host->StepSeconds(0.5f);
            ASSERT_NO_FATAL_FAILURE(OpenModule("Calm and faces", module));
        }
        // Both ways meet at the module's popup. Its text shows that the right module was opened
        // before anything is started.
        ASSERT_TRUE(PopupSays(popup));
        TapPopup(Text("continue"));
        Slide();
    }

    // Drags each part of each picture onto the place it belongs, as a finger does.
    void PutPicturesBack(ImageMatchingLevelView& view)
    {
        // Goes place by place: for place k of picture p it looks for the part whose ImageIndex is
        // p and PartIndex is k, and drags it onto the part lying there now. With two pictures,
        // place 2 of picture 1 wants the part marked 1 and 2, which may lie in panel 0.
        const auto& panels = view.Panels();
        for (std::size_t p = 0; p < panels.size(); ++p) {
            for (std::size_t k = 0; k < panels[p]->Children().size(); ++k) {
                DraggableImagePart* wanted = nullptr;
                // All panels are searched, and again for every place, because parts may start in
                // the other picture and each drop can move them.
                for (Engine::SceneObject* panel : panels)
                    for (std::size_t i = 0; i < panel->Children().size(); ++i) {
                        DraggableImagePart* part = ImageMatchingLevelView::PartAt(*panel, i);
                        if (part->ImageIndex == static_cast<int>(p) && part->PartIndex == static_cast<int>(k))
                            wanted = part;
                    }
                DraggableImagePart* there = ImageMatchingLevelView::PartAt(*panels[p], k);
                ASSERT_NE(wanted, nullptr);
                // A part already at home is left alone, since a drag would start and end at the
                // same point.
                if (wanted != there) {
                    host->Drag(host->CenterOf(wanted->Object()), host->CenterOf(there->Object()));
                    host->Step();
                }
            }
        }
    }

    // Drags the part of that kind and position from its row onto the head.
    void PutOn(ReconstitutionLevelView& view, Type type, int index)
    {
        // Eyebrows lie in row 0, eyes in row 1 and any other kind, here the mouth, in row 2.
        Engine::SceneObject* row = view._partPanel[type == Type::Eyebrow ? 0 : type == Type::Eye ? 1 : 2];
        FacePart* part = nullptr;
        for (Engine::SceneObject* child : row->Children())
            if (auto* candidate = child->GetComponent<FacePart>(); candidate && candidate->Index == index)
                part = candidate;
        // Only the row is searched, so a part that is not there ends the helper here, before it is
        // dereferenced.
        ASSERT_NE(part, nullptr);
        host->Drag(host->CenterOf(part->Object()), host->CenterOf(view.Head()->Object()));
        host->Step();
        // Compares the part itself and not just its kind, so a head that still holds an earlier
        // mouth does not pass.
        ASSERT_EQ(view.Placed(type), part);
    }

    // The school folder holds the database both launches share. The other two keep the teacher's
    // and the child's own data apart.
    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(CalmFacesModuleJourney, AChildListensToTheMeditationPutsThePicturesBackAndMakesTheFacesOfThreeFeelings)
{
    const std::string code = "C4KMF";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithBothProgrammes(code));
    // The class and its programmes must be written before this launch, because the child joins by
    // the code the teacher's launch stored.
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));

    // A first visit, left with the close button: the home again, no music left playing.
    ASSERT_NO_FATAL_FAILURE(OpenCalmMoment());
    MeditationLevelState& first = Reach<MeditationLevelState>();
    EXPECT_EQ(Title(first), "Breathe with me");
    EXPECT_EQ(Music().Clip()->Name(), "Meditation_EN");
    EXPECT_TRUE(Music().IsPlaying());
    // Three seconds of listening give the next visit's check its meaning: music that resumed would
    // stand near 3, not below 1.
    host->StepSeconds(3);
    Picture("calm-1-meditation");
    ASSERT_TRUE(host->Tap(first._navigationBar->_rightButton->Object()));
    Slide();
    ASSERT_TRUE(WaitFor([&] { return Shows<HomeState>(); }));
    EXPECT_FALSE(Music().IsPlaying()) << "the app had no music before, and has none after";
    EXPECT_EQ(Music().Clip(), nullptr);

    // Heard to its end, paused a moment on the way: five drops.
    ASSERT_NO_FATAL_FAILURE(OpenCalmMoment());
    MeditationLevelState& meditation = Reach<MeditationLevelState>();
    GameController& game = *meditation.GetGameController();
    // ExtraSeconds is taken from the game, so this check follows a change of that constant but not
    // a change of the 38.
    EXPECT_FLOAT_EQ(game.Length(), 38 + GameController::ExtraSeconds);
    EXPECT_LT(Music().Time(), 1) << "every visit starts from the beginning";
    auto& player = *meditation._view->_gameSubview;
    ASSERT_TRUE(host->Tap(player._playPauseButton->Object()));
    host->StepSeconds(2);
    EXPECT_FALSE(Music().IsPlaying());
    Picture("calm-2-paused");
    ASSERT_TRUE(host->Tap(player._playPauseButton->Object()));
    host->StepSeconds(36);
    EXPECT_TRUE(Music().IsPlaying()) << "the closing music goes on from its loop";
    // 36 seconds were stepped since the music resumed, and 34 leaves two of slack. A clip that had
    // started again from zero would fall short.
    EXPECT_GE(Music().Time(), 34);
    ASSERT_TRUE(PopupSays("Well done! You earned 5 drops."));
    EXPECT_FALSE(Music().IsPlaying());
    Picture("calm-3-points");
    TapPopup(Upper("continue"));
    Slide();

    // Two puzzles: the calm lake, then two happy pictures whose parts are mixed across both.
    ImageMatchingLevelState& puzzle = Reach<ImageMatchingLevelState>();
    ImageMatchingLevelView& view = *puzzle._view;
    EXPECT_EQ(Title(puzzle), "Put the calm lake back together");
    // The count of panels is tested first, so panel 0 is not touched before it exists. The drags
    // need all four parts to be there.
    ASSERT_TRUE(WaitFor([&] { return view.Panels().size() == 1 && view.Panels()[0]->Children().size() == 4; }));
    host->Step(2);
    Picture("calm-4-puzzle");
    // Looked at before the first drag, while the parts are still mixed: the child cannot move on
    // from an unsolved picture.
    EXPECT_FALSE(view._continueButton->Interactable());
    ASSERT_NO_FATAL_FAILURE(PutPicturesBack(view));
    ASSERT_TRUE(view.IsSolved());
    ASSERT_TRUE(host->Tap(view._continueButton->Object()));
    host->Step();
    EXPECT_EQ(Title(puzzle), "Put both happy pictures back together");
    // The first puzzle had one panel, so asking for two cannot be met by what is left of it, and
    // it makes index 1 valid.
    ASSERT_TRUE(WaitFor([&] { return view.Panels().size() == 2 && view.Panels()[1]->Children().size() == 4; }));
    host->Step(2);
    Picture("calm-5-two-pictures");
    ASSERT_NO_FATAL_FAILURE(PutPicturesBack(view));
    Picture("calm-6-two-pictures-whole");
    ASSERT_TRUE(host->Tap(view._continueButton->Object()));
    ASSERT_TRUE(PopupSays("Well done! You earned 10 drops."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("calm-7-end"));

    const Cloud::Map module = Read(GamesModule(code, "module01"));
    // The sum is written by level: 5 for the meditation and 10 for the two puzzles together.
    EXPECT_EQ(module.at("points"), Cloud::Value(5 + 10));
    // The meditation was opened twice, but the visit left with the close button does not count as
    // a completion.
    EXPECT_EQ(module.at("completion_count"), Cloud::Value(1));

    // The faces: a happy, a sad and a surprised one, a wrong mouth sent back on the way.
    ASSERT_NO_FATAL_FAILURE(OpenGamesModule("Faces of feelings", "Our faces show how we feel. Are you ready to make some faces?"));
    ReconstitutionLevelState& faces = Reach<ReconstitutionLevelState>();
    ReconstitutionLevelView& maker = *faces._view;
    EXPECT_EQ(Title(faces), "Make a happy face");
    host->Step(2);
    Picture("faces-1-parts");
    // One line for each face, in the order they are asked for. The numbers are the Index of the
    // parts, so the second face takes part 1 from each of the three rows.
    const std::vector<std::array<int, 3>> answers{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}; // eyebrows, eyes, mouth
    for (std::size_t face = 0; face < answers.size(); ++face) {
        ASSERT_NO_FATAL_FAILURE(PutOn(maker, Type::Eyebrow, answers[face][0]));
        ASSERT_NO_FATAL_FAILURE(PutOn(maker, Type::Eye, answers[face][1]));
        if (face == 0) {
            // Mouth 1 belongs to the second face. It must really return to its row, because PutOn
            // looks for it there again when that face is made.
            ASSERT_NO_FATAL_FAILURE(PutOn(maker, Type::Mouth, 1));
            Picture("faces-2-wrong-mouth");
            ASSERT_TRUE(host->Tap(maker._continueButton->Object()));
            host->Step();
            EXPECT_EQ(maker.Placed(Type::Mouth), nullptr) << "the wrong mouth goes back";
            EXPECT_NE(maker.Placed(Type::Eye), nullptr) << "the right eyes stay";
        }
        // On the first face this is the second try: eyebrows and eyes were kept, so only the mouth
        // has to be put on again.
        ASSERT_NO_FATAL_FAILURE(PutOn(maker, Type::Mouth, answers[face][2]));
        if (face == 2)
            Picture("faces-3-surprised");
        ASSERT_TRUE(host->Tap(maker._continueButton->Object()));
        host->Step();
    }
    ASSERT_TRUE(PopupSays("Well done! You earned 15 drops."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("faces-4-end"));
    const Cloud::Map second = Read(GamesModule(code, "module02"));
    // Each module keeps its own drops. The first one also earned 15, so a shared total would read
    // 30 here.
    EXPECT_EQ(second.at("points"), Cloud::Value(15));
    EXPECT_EQ(second.at("completion_count"), Cloud::Value(1));
}

} // namespace
