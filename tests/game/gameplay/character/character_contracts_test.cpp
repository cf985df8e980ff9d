/*
 * Checks what other code may rely on when it reaches a fighter through ICharacterBase or
 * IKnockBackable. The cases cover lookup from the game object, the links between a fighter and its
 * parts, a copied bot and a destroyed one. FightFixture supplies one player and two bots.
 */
#include <gtest/gtest.h>

#include "game/gameplay/arena/bots/head_renderer_helper.h"
#include "tests/game/gameplay/character/fight_fixture.h"

namespace {

using fight_fixture::FightFixture;
using Gameplay::Character::ICharacterBase;
using Gameplay::Character::IKnockBackable;

using ContractsTest = FightFixture;

TEST_F(ContractsTest, FightersAreFoundFromTheirObjectAndOnlyBotsHaveAHeadRenderer) {
  auto playerBase = player.object->GetComponent<ICharacterBase>();
  ASSERT_TRUE(playerBase);
  EXPECT_TRUE(player.object->GetComponent<IKnockBackable>());
  // The player answers null, so a caller has to check before using the head renderer.
  EXPECT_EQ(playerBase->HeadRendererHelper(), nullptr);
  EXPECT_TRUE(playerBase->CharacterStatus() == player.status);
  for (const auto& bot : bots) {
    auto botBase = bot.object->GetComponent<ICharacterBase>();
    ASSERT_TRUE(botBase);
    EXPECT_NE(botBase->HeadRendererHelper(), nullptr);
    EXPECT_TRUE(botBase->CharacterStatus()->CurrentCharacterBase == botBase);
  }
  EXPECT_NE(bots[0].object->GetComponent<ICharacterBase>()->HeadRendererHelper(),
            bots[1].object->GetComponent<ICharacterBase>()->HeadRendererHelper());
}

TEST_F(ContractsTest, ACopiedBotHasItsOwnPartsAndHeadRendererHolder) {
  // Links inside the copy must lead to the copy's own parts. One still pointing at bots[0] would
  // let damage or effects on one bot change the other.
  auto copy = engine::Instantiate(bots[0].object);
  auto copyBase = copy->GetComponent<ICharacterBase>();
  auto originalBase = bots[0].object->GetComponent<ICharacterBase>();
  EXPECT_NE(copyBase->HeadRendererHelper(), originalBase->HeadRendererHelper());
  EXPECT_TRUE(copyBase->CharacterStatus() == copy->GetComponent<Gameplay::Character::Enemy::EnemyStatus>());
  EXPECT_TRUE(copyBase->CharacterStatus()->CurrentCharacterBase == copyBase);
  EXPECT_TRUE(copyBase->CharacterLevelController()->characterStatus == copyBase->CharacterStatus());
  EXPECT_TRUE(copyBase->VfxHelper()->dieVfx->transform().IsChildOf(copy->transform()));
}

TEST_F(ContractsTest, ADestroyedBotHasNoTransform) {
  auto botBase = bots[0].object->GetComponent<ICharacterBase>();
  // Checked while the bot is alive, so the empty result below is known to come from the
  // destruction.
  EXPECT_TRUE(botBase->GetCurrentTransform());
  engine::Destroy(bots[0].object);
  // Destruction takes effect at the end of the frame, so the step has to come before the check.
  runtime.Step();
  EXPECT_FALSE(botBase->GetCurrentTransform());
}

}  // namespace
