// Battle: one strike per action of the player, the sides taking turns. The player's side is the
// player, or an enemy held in the hand and sent in. No chance is involved: speed decides who
// strikes first, attack and defence the damage, and the parity of the turn the weak hits.
#pragma once

#include "cards/CardRecord.h"

// Called when the player arrives on an enemy: the faster side strikes first, ties to the player.
void StartBattle();
// One action of the battle by the player's side, fighter being the player or a held enemy. An enemy
// already at 0 HP is beaten instead.
void BattleRound(TCharacter& fighter);
// One side's strike: halving magic, or plain damage with its sounds, flashes and lost cards.
void Strike(TCharacter& attacker, TCharacter& defender, bool attackerIsPlayerSide);
// The enemy's card turns into a coin card on the player's step.
void WinBattle();
// The first card of the hand is lost.
void DestroyHandCard();
