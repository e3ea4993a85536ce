/*
 * Checks what a seat displays for the local player and for a bot: name line, nickname, icon and
 * ready mark. Entries are set up first and then handed to the panel's InitPlayer, which writes
 * them into the seat, so a later change to an entry or its record needs another InitPlayer to
 * show.
 */
#include "lobby/ui_player_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/cards/character_card.h"
#include "core/framework/app_state.h"
#include "core/run/player_entry.h"
#include "engine/core/scene_object.h"
#include "engine/io/player_prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/lobby/lobby_fixture.h"

namespace {

/// Seats filled through the lobby, from entries whose character is the shipped knight term.
class UIPlayerItemTest : public test::LobbyTest {
protected:
    // Open scripts a 5 s wait for the first bot and no frame is stepped here, so seats are filled
    // by the tests' own calls alone. The bot gets a copy of the card, a separate object with the
    // same ItemName.
    UIPlayerItemTest() {
        knight = test::MakeCharacter(1001, {});
        knight->ItemName = "Txt_Character_Name_Knight";
        knight->SetIcon(engine::Sprite::Create(engine::ui::Graphic::WhiteTexture()));
        Open(PlayMode::Cooperation, {1.0f});
        mine = manager->GetMyPlayer();
        mine->Character = knight;
        bot = manager->InitPlayer();
        bot->Character = std::make_shared<CharacterCard>(*knight);
        bot->Name = "☆夜空に舞う桜の花びら〆の☆";
    }

    std::shared_ptr<CharacterCard> knight;
    PlayerEntry* mine = nullptr;
    PlayerEntry* bot = nullptr;
};

TEST_F(UIPlayerItemTest, TheNameLineIsTheCharacterASpaceAndTheLevelMark) {
    struct Case {
        int level;
        const char* line;
    };
    for (const Case& c : {Case{-1, "Knight "}, Case{1, "Knight "}, Case{3, "Knight Ⅲ"}, Case{6, "Knight Ⅵ"}}) {
        // The level record is keyed by ItemName, which the copied card shares, so one write serves
        // both seats. Levels -1 and 1 add no mark but leave the space.
        engine::PlayerPrefs::SetInt(knight->ItemName + std::string(CharacterCard::LevelKey), c.level);
        lobby->InitPlayer(0, *mine);
        lobby->InitPlayer(1, *bot);
        EXPECT_EQ(Seat(0).ItemName->GetText(), c.line) << "level " << c.level;
        EXPECT_EQ(Seat(1).ItemName->GetText(), c.line) << "a bot's copy reads the same record, level " << c.level;
    }
}

TEST_F(UIPlayerItemTest, TheLocalSeatSaysYouAndWaitsWhileABotsSeatShowsItsNicknameReady) {
    lobby->InitPlayer(0, *mine);
    lobby->InitPlayer(1, *bot);
    EXPECT_EQ(Seat(0).PlayerName->GetText(), "你");
    EXPECT_FALSE(Seat(0).IsReady());
    EXPECT_EQ(Seat(1).PlayerName->GetText(), bot->Name);
    EXPECT_TRUE(Seat(1).IsReady());
    for (int seat : {0, 1}) {
        const engine::ui::Image& icon = *Seat(seat).HeadIcon.Get();
        EXPECT_EQ(icon.GetSprite(), knight->Icon());
        EXPECT_TRUE(icon.IsEnabled());
    }
}

TEST_F(UIPlayerItemTest, RefillingTheLocalSeatHidesItsReadyMarkAgain) {
    lobby->InitPlayer(0, *mine);
    lobby->SetPlayerReady();
    ASSERT_TRUE(Seat(0).IsReady());
    lobby->InitPlayer(0, *mine);
    EXPECT_FALSE(Seat(0).IsReady());
}

// The icon is disabled instead of being drawn without a sprite. Lack of a character does not
// affect the bot's ready mark.
TEST_F(UIPlayerItemTest, AParticipantWithoutCharacterShowsNoNameLineAndNoBlankIcon) {
    bot->Character = nullptr;
    engine::LogCapture log;
    lobby->InitPlayer(1, *bot);
    EXPECT_TRUE(log.Contains("has no character", engine::LogLevel::WARNING));
    EXPECT_EQ(Seat(1).ItemName->GetText(), "");
    EXPECT_FALSE(Seat(1).HeadIcon->IsEnabled());
    EXPECT_TRUE(Seat(1).IsReady());
}

}  // namespace
