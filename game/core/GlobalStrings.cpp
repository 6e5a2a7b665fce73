/*
 * Stores the game's display wording as static strings and string lists, and fills them all in one
 * pass. The definitions only create the objects, which start out empty; ResetStatics then assigns
 * the literals. The constant at the end of the file calls ResetStatics through a comma expression
 * while the program starts up, and it has to stay below the definitions because initialisation
 * within one file follows their order. Static initialisers in other files have no such ordering
 * against this one, so one that reads a text may still find it empty. Markers such as {0} stay in
 * the stored strings, as nothing here replaces them.
 */
#include "game/core/GlobalStrings.h"

namespace orvane {

// Level prefix and multiball banner
std::string GlobalStrings::LevelPrefix;
// A static member needs its declaration in the class, one definition here and an assignment in
// ResetStatics. Leaving out the definition gives a link error once the member is used, but leaving
// out the assignment compiles without complaint and the text simply stays empty.
std::string GlobalStrings::MultiballGateOpen;
// Rewards
std::string GlobalStrings::RewardsTextTemplate;
std::string GlobalStrings::LanesRestoredText;
// Mission banners
std::string GlobalStrings::CurrentMissionRewardText;
std::string GlobalStrings::GoForMultiballGate;
std::string GlobalStrings::RewardText;
std::string GlobalStrings::MissionFailed;
std::string GlobalStrings::MissionFailedByBallLost;
std::string GlobalStrings::MissionFailedSubtitle;
// Launcher prompts
std::string GlobalStrings::TouchToCharge;
std::string GlobalStrings::ReleaseToLaunch;
std::string GlobalStrings::NotEnoughCharge;
// Mission lists
std::vector<std::string> GlobalStrings::MissionTexts;
// The three mission lists are parallel: the same index refers to the same mission in each of them,
// and each holds nine entries, 0 to 8. Nothing ties their lengths together, so a mission has to be
// added, removed or moved in all three at once.
std::vector<std::string> GlobalStrings::MissionStatusTexts;
std::vector<std::string> GlobalStrings::MissionCompleteTexts;
// Menu and HUD
std::string GlobalStrings::BackToMenuText;
std::string GlobalStrings::RestartMissionText;
std::string GlobalStrings::CurrentObjectiveText;
std::string GlobalStrings::ObjectiveCompleteText;
std::string GlobalStrings::NextObjectiveText;
std::string GlobalStrings::MissionCompleteText;
std::string GlobalStrings::BallCountText;
std::string GlobalStrings::HudBallTemplate;
std::string GlobalStrings::GenericGoalText;
std::string GlobalStrings::CoinInserteText;
// Dialog buttons and prompts
std::string GlobalStrings::YesButtonText;
std::string GlobalStrings::NoButtonText;
std::string GlobalStrings::OfCourseButtonText;
std::string GlobalStrings::ForSureButtonText;
std::string GlobalStrings::DontTouchText;
std::string GlobalStrings::TapToStartMission;
std::string GlobalStrings::TapToDeploySaverBall;
std::string GlobalStrings::OptionalObjectiveText;
// Reward videos and extra balls
std::string GlobalStrings::NoVideoAvailable;
std::string GlobalStrings::VideoAvailable;
std::string GlobalStrings::FreeGame;
std::string GlobalStrings::WatchToPlay;
std::string GlobalStrings::ExtraBall;
std::string GlobalStrings::AlreadyWatched;
std::string GlobalStrings::VideoForExtraBall;
std::string GlobalStrings::PlayExtraBall;
// Log-in
std::string GlobalStrings::EmailOrPassIncorrect;
std::string GlobalStrings::LogInError;
// Store item states
std::string GlobalStrings::PurchaseLocked;
std::string GlobalStrings::PurchasePurchased;
// Spoken lines
std::vector<std::string> GlobalStrings::Level1Tutorial;
// Each element of these lists is one line of speech, and the lines read as a conversation from
// front to back. Inserting or moving a line shifts the index of everything after it, which matters
// to any code that picks a line by position.
std::vector<std::string> GlobalStrings::ControlsTutorial;
std::vector<std::string> GlobalStrings::MissionSelectTutorial;
std::vector<std::string> GlobalStrings::PowerUpUsageTutorial;
std::vector<std::string> GlobalStrings::HealBallUsageTutorial;
std::vector<std::string> GlobalStrings::PowerUpEquipTutorial;
std::vector<std::string> GlobalStrings::FireRobotThanks;
std::vector<std::string> GlobalStrings::ExplainObjectivesTutorial;
std::vector<std::string> GlobalStrings::MissionExplainTutorial;
std::vector<std::string> GlobalStrings::FireRobotHostageTutorial;
std::vector<std::string> GlobalStrings::FireBallTutorial;
std::vector<std::string> GlobalStrings::AlienQueenStoryScene;
// Level objective descriptions
std::vector<std::string> GlobalStrings::MissionDescription;
// Panel titles
std::string GlobalStrings::MissionCompletePanelTitle;
std::string GlobalStrings::MissionFailedPanelTitle;
// Store item titles
std::string GlobalStrings::SaverBallTitle;
std::string GlobalStrings::FireBallTitle;
std::string GlobalStrings::IceBallTitle;
std::string GlobalStrings::HealBallTitle;
std::string GlobalStrings::RefCredTitle;
std::string GlobalStrings::ExtraSlotTitle;
std::string GlobalStrings::ThirdSlotTitle;
std::string GlobalStrings::BaseLevelTwoTitle;
std::string GlobalStrings::BaseLevelThreeTitle;
std::string GlobalStrings::BaseLevelFourTitle;
std::string GlobalStrings::SaverBallQuantityUpgradeTitle;
std::string GlobalStrings::FireBallQuantityUpgradeTitle;
std::string GlobalStrings::IceBallQuantityUpgradeTitle;
std::string GlobalStrings::HealBallQuantityUpgradeTitle;
std::string GlobalStrings::SaverBallDurationUpgradeTitle;
std::string GlobalStrings::FireBallDurationUpgradeTitle;
std::string GlobalStrings::IceBallDurationUpgradeTitle;
std::string GlobalStrings::HealBallRepairLevelUpgradeTitle;
// Store item descriptions
std::string GlobalStrings::SaverBallQuantityUpgradeDescription;
std::string GlobalStrings::FireBallQuantityUpgradeDescription;
std::string GlobalStrings::IceBallQuantityUpgradeDescription;
std::string GlobalStrings::HealBallQuantityUpgradeDescription;
std::string GlobalStrings::SaverBallDurationUpgradeDescription;
std::string GlobalStrings::FireBallDurationUpgradeDescription;
std::string GlobalStrings::IceBallDurationUpgradeDescription;
std::string GlobalStrings::HealBallRepairLevelUpgradeDescription;
// Result-dialog titles and descriptions
std::string GlobalStrings::PurchaseSuccessTitle;
std::string GlobalStrings::PurchaseSuccessDescription;
std::string GlobalStrings::PurchaseFullTitle;
std::string GlobalStrings::PurchaseFullDescription;
std::string GlobalStrings::PurchaseUpgradeMaxTitle;
std::string GlobalStrings::PurchaseUpgradeMaxDescription;
std::string GlobalStrings::PurchaseNotEnoughCoinsTitle;
std::string GlobalStrings::PurchaseNotEnoughCoinsDescription;
std::string GlobalStrings::RewardDuplicatedTitle;
std::string GlobalStrings::RewardDuplicatedDescription;
std::string GlobalStrings::ExtraBallAwardedTitle;
std::string GlobalStrings::ExtraBallAwardedDescription;
std::string GlobalStrings::CreditsRefillTitle;
std::string GlobalStrings::CreditsRefillDescription;
std::string GlobalStrings::AdSkippedTitle;
std::string GlobalStrings::AdSkippedDescription;
std::string GlobalStrings::AdFailedToLoadTitle;
std::string GlobalStrings::AdFailedToLoadDescription;
std::string GlobalStrings::KickstarterCampaignTitle;
std::string GlobalStrings::KickstarterCampaignDescription;
// Player level and rank templates
std::string GlobalStrings::PlayerRankTemplate;
std::string GlobalStrings::PlayerLevelTemplate;
std::string GlobalStrings::PlayerLevelEffectTemplate;
std::string GlobalStrings::PlayerRankAndLevelTemplate;
std::string GlobalStrings::PlayerLevelProgressTemplate;
std::string GlobalStrings::MaxLevel;
std::string GlobalStrings::BadgeLevelTemplate;
// Badge names and effect templates
std::string GlobalStrings::ActivateLettersBadgeName;
std::string GlobalStrings::ActivateLettersBadgeEffectTemplate;
std::string GlobalStrings::CollectStarsBadgeName;
std::string GlobalStrings::CollectStarsBadgeEffectTemplate;
std::string GlobalStrings::CollectEnergyBadgeName;
std::string GlobalStrings::CollectEnergyBadgeEffectTemplate;
std::string GlobalStrings::MultiballBadgeName;
std::string GlobalStrings::MultiballBadgeEffectTemplate;
std::string GlobalStrings::ClearTheatreBadgeName;
std::string GlobalStrings::ClearTheatreBadgeEffectTemplate;
std::string GlobalStrings::GetPointsBadgeName;
std::string GlobalStrings::GetPointsBadgeEffectTemplate;
std::string GlobalStrings::HitTargetsBadgeName;
std::string GlobalStrings::HitTargetsBadgeEffectTemplate;
std::string GlobalStrings::DefeatWormBadgeName;
std::string GlobalStrings::DefeatWormBadgeEffectTemplate;
std::string GlobalStrings::SecretMissionBadgeName;
std::string GlobalStrings::SecretMissionBadgeEffectTemplate;

// Assigns every member defined above, so a later call restores the default wording and discards
// any change made to a text at run time. Each assignment replaces the old contents, so iterators
// into the lists and pointers obtained from c_str() must not be kept across a call. It takes no
// lock, so no other thread may be reading the texts while it runs.
void GlobalStrings::ResetStatics() {
    // Declaration order: the mission status list repeats CurrentMissionRewardText,
    // assigned before it.
    // Level prefix and multiball banner
    LevelPrefix = "MISSION";
    MultiballGateOpen = "MULTIBALL GATE READY!";
    // Rewards
    RewardsTextTemplate = "+{0} points";
    // The space and line break come first, so the visible words start on the second line, below
    // whatever the text is appended to or below a line holding one space.
    LanesRestoredText = " \noutlane covers restored";
    // Mission banners
    CurrentMissionRewardText = "Complete mission for a 2X Reward!";
    GoForMultiballGate = "Shoot ball into Multiball gate";
    // Starts with a space so that it can be joined straight onto the end of another text without
    // the words running together. Trimming it would remove that gap.
    RewardText = " FOR 2X REWARD";
    // The member has a general name, but its wording gives running out of time as the cause. A
    // lost ball has its own banner next to it, so a failure with some other cause would need a new
    // text rather than this one.
    MissionFailed = "MISSION FAILED: TIME'S UP";
    MissionFailedByBallLost = "MISSION FAILED: BALL LOST";
    MissionFailedSubtitle = "Assigning new mission...";
    // Launcher prompts
    TouchToCharge = "touch and hold to charge";
    ReleaseToLaunch = "release to launch";
    NotEnoughCharge = "not enough charge";
    // Mission lists
    MissionTexts = {
        "COLLECT THE ENERGY",
        "HIT ALL THE {0} TARGETS",
        "ACTIVATE MULTIBALL",
        "FIND ALL THE STARS",
        "",
        "ACTIVATE ALL THE LETTERS",
        "DEFEAT THE MALWORM",
        "CLEAR ALL THEATER SEATS",
        "",
    };
    // Entries 4, 6 and 8 take a copy of CurrentMissionRewardText as it stands at this moment. If
    // that string were assigned further down, they would be empty after the first call, and
    // changing it later does not update them. The other entries hold a {0} for progress. Index 1
    // shows how the lists line up: with 5 targets in total and 2 remaining, the mission text
    // becomes "HIT ALL THE 5 TARGETS" and this one "2 targets left".
    MissionStatusTexts = {
        "{0}% energy collected",
        "{0} targets left",
        "{0} light bulbs left",
        "{0} stars left",
        CurrentMissionRewardText,
        "{0} balloons left",
        CurrentMissionRewardText,
        "{0} seats left",
        CurrentMissionRewardText,
    };
    // Uses the same index as the two lists above, so entry 6 goes with "DEFEAT THE MALWORM". These
    // entries have no markers and can be shown as they are. The 500.000 in entry 4 is plain text
    // with a dot grouping the thousands, so it has to be edited by hand if the score it announces
    // changes.
    MissionCompleteTexts = {
        "COLLECT ENERGY: COMPLETE",
        "HIT ALL THE TARGETS: COMPLETE",
        "ACTIVATE MULTIBALL: COMPLETE",
        "COLLECT ALL THE STARS: COMPLETE",
        "GET 500.000 POINTS: COMPLETE",
        "ACTIVATE LETTERS: COMPLETE",
        "MALWORM DEFEATED - CHANGING MODE",
        "CLEAR THE THEATER: COMPLETE",
        "GUARDIANS ACTIVATED: BEWARE",
    };
    // Menu and HUD
    BackToMenuText = "QUIT MISSION?";
    RestartMissionText = "RESTART MISSION?";
    CurrentObjectiveText = "CURRENT OBJECTIVE";
    ObjectiveCompleteText = "OBJECTIVE COMPLETE";
    NextObjectiveText = "NEXT OBJECTIVE";
    // Differs from MissionCompletePanelTitle only by the exclamation mark. They are separate
    // strings, so rewording one leaves the other as it was.
    MissionCompleteText = "MISSION COMPLETE!";
    BallCountText = "BALLS: {0}";
    // Names one ball, while BallCountText gives a quantity: with 3 for {0}, this reads "BALL 3"
    // and the other "BALLS: 3". Swapping them would still format correctly but tell the player
    // something different.
    HudBallTemplate = "BALL {0}";
    GenericGoalText = "Defeat all the Invaders";
    CoinInserteText = "Credit Inserted";
    // Dialog buttons and prompts
    YesButtonText = "yeah!";
    NoButtonText = "naaah...";
    OfCourseButtonText = "of course!";
    ForSureButtonText = "for sure!";
    DontTouchText = "DON'T TOUCH!";
    TapToStartMission = "TAP here to start the MISSION.";
    TapToDeploySaverBall = "TAP here to deploy the SAVER BALL.";
    // The leading space is part of the text, so appending it to "Collect all the coins" gives
    // "Collect all the coins (optional)".
    OptionalObjectiveText = " (optional)";
    // Reward videos and extra balls
    NoVideoAvailable = "No videos available";
    VideoAvailable = "Video available";
    FreeGame = "FREE GAME";
    WatchToPlay = "WATCH TO PLAY";
    ExtraBall = "Extra ball";
    AlreadyWatched = "Already watched";
    VideoForExtraBall = "Watch a video for an extra ball";
    PlayExtraBall = "Do you want to play an extra ball?";
    // Log-in
    EmailOrPassIncorrect = "EMAIL OR PASSWORD INCORRECT";
    LogInError = "LOG IN FAILED";
    // Store item states
    PurchaseLocked = "LOCKED";
    PurchasePurchased = "PURCHASED";
    // Spoken lines
    Level1Tutorial = {
        "Beep... Boop... you must be the new recruit. I was expecting you!",
        "The ship has been abandoned since the incident. Now we can finally...",
        "..... ..... .....!?",
        "BEEEEP... BOOOOP... OH NO! WE ARE UNDER ATACK!",
        "WE... ARE... ALL... GOING TO DIE!",
        "Ehrm... sorry about that.",
        "We need to protect the ship. I think it's time to show us what you've got!",
        "But before that, do you need me to explain the Spaceship's controls?",
        "Ok, here we go!",
        "Tap on the left side of the screen to move the left flipper...",
        "...and on the right side to move the right flipper.",
        "Piece of cake!",
        "Tap anywhere on the top of the screen if you need to PAUSE the action.",
        "And that's all there is to it. Have fun defeating the Invaders!",
    };
    // The first four lines cover the same flipper and pause instructions as entries 9 to 12 of
    // Level1Tutorial, with different capitals and slightly different wording. The two lists share
    // no strings, so a change to the controls has to be written into both.
    ControlsTutorial = {
        "TAP on the left side of the screen to move the LEFT FLIPPER...",
        "...and on the right side to move the RIGHT FLIPPER.",
        "Piece of cake!",
        "TAP anywhere on the top of the screen if you need to PAUSE.",
        "And TAP on the Play button to RESUME.",
        "Nice! Now let me explain how to LAUNCH a BALL.",
    };
    MissionSelectTutorial = {
        "Great. BEEPING. Work. I'm impressed!",
        "You must be the new recruit, I was expecting you.",
        "My name is ZIR and I've been running this ship since the incident...",
        "Now that you are here we can finally work on the MISSIONS HQ has assigned to us.",
        "To take on a new MISSION, TAP on this icon.",
    };
    // The power-up names inside the speeches are typed out, not taken from the store titles.
    // Renaming the Saver Ball therefore means editing this list, PowerUpEquipTutorial,
    // TapToDeploySaverBall and the Saver Ball titles and descriptions further down.
    PowerUpUsageTutorial = {
        "You have a POWER UP now!",
        "TAP on the POWER UP slot to use it.",
        "The SAVER BALL guards the drain for a while.",
        "Use it when things get rough.",
        "Each POWER UP is spent when you use it.",
        "You can get more in the SHOP.",
        "Good luck out there!",
    };
    HealBallUsageTutorial = {
        "The base has taken some damage!",
        "The HEAL BALL can repair it.",
        "TAP on its slot to launch it.",
        "Every hit it lands restores the base.",
        "Keep an eye on the base's life.",
        "Now go and fix that ship!",
    };
    PowerUpEquipTutorial = {
        "You have two POWER UPS now!",
        "Let me to show you how to EQUIP one or the other.",
        "TAP here to open the POWER UP selection screen.",
        "And TAP on the EQUIP button to select the SAVER BALL.",
        "Easy, right? That way you can choose which POWER UPS you bring into a MISSION.",
        "I highly recommend we purchase a new POWER UP SLOT in the SHOP.",
        "With a SECOND SLOT we'll be able to use TWO POWER UPS at the same time.",
    };
    FireRobotThanks = {
        "Thanks for the help back there!",
        "I would have defeated that guy in no time anyway...",
        "I wonder what they were doing in the FRIENDLY SKIES. They never venture this far.",
        "What do you say we follow them?",
    };
    // The 70000 points are written into the third line with no marker, so the speech cannot follow
    // a change in the mission's score goal. MissionExplainTutorial quotes the same figure and has
    // to be changed along with it.
    ExplainObjectivesTutorial = {
        "Looks like you're getting the hang of it! It's time I tell you about MISSION OBJECTIVES.",
        "See this over here? That's the CURRENT OBJECTIVE.",
        "This time it's pretty simple: SCORE 70000 POINTS in order to complete the MISSION.",
        "Pay attention, some MISSIONS have multiple OBJECTIVES. That's all, ZIR-BOT out.",
    };
    // Covers the same subject as ExplainObjectivesTutorial at greater length, in eight lines
    // instead of four. Code that moves from one list to the other should take the line count from
    // the vector's size and not from a fixed number.
    MissionExplainTutorial = {
        "Looks like you are getting the hang of it!",
        "I think you are ready to learn about MISSION OBJECTIVES.",
        "See this over here?",
        "Some MISSIONS require us to complete different OBJECTIVES.",
        "You can check those OBJECTIVES before the MISSION and prepare accordingly.",
        "Who knows beep boop, apparently this one's pretty simple: Score 70000 points...",
        "...I wonder who came up with that? HQ is not even trying.",
        "Well, I'll leave you to it. Great job so far, everyone is really happy to have you.",
    };
    FireRobotHostageTutorial = {
        "LET ME OUT! YOU... YOU... ALIEN SPIT!",
        "HEY YOU! OVER HERE! HELP!",
        "OH NO! HE'S BEEN CAPTURED!",
        "I know this guy, we have to help him Captain, please!",
        "That enemy looks tough. I wonder what will happen if you hit it's TAIL.",
    };
    FireBallTutorial = {
        "HOOOLD...",
        "...IT!",
        "WHOA WHOA WHOA, not so fast, it's my turn to show you what I can do.",
        "I'll cut through the enemy lines like fire through butter.",
        "...I don't think that's how it goes...",
        "Anyway, who cares, HERE WE GO!",
    };
    AlienQueenStoryScene = {
        "Hey boss, what's that?",
        "Is that... is that..?",
        "THAT'S AN ALIEN QUEEN!",
        "Oh no, I heard about them, but never seen one so close.",
        "They are supposed to be ruthless.",
        "COMING SOON!!!",
    };
    // Level objective descriptions
    MissionDescription = {
        "Defeat all the enemies",
        "Collect all the coins",
        "Score {0} points",
        "Defeat the remaining enemies",
        "Defeat the Boss",
        "Defeat All the Pink Enemies",
    };
    // Panel titles
    MissionCompletePanelTitle = "MISSION COMPLETE";
    // This is the short panel heading. The cause of the failure is worded separately in
    // MissionFailed and MissionFailedByBallLost, so this title fits either case.
    MissionFailedPanelTitle = "GAME OVER";
    // Store item titles
    SaverBallTitle = "SAVER BALL";
    FireBallTitle = "FIRE BALL";
    IceBallTitle = "ICE BALL";
    HealBallTitle = "HEAL BALL";
    RefCredTitle = "REFILL CREDITS";
    ExtraSlotTitle = "EXTRA SLOT";
    ThirdSlotTitle = "THIRD SLOT";
    BaseLevelTwoTitle = "BASE LEVEL 2";
    BaseLevelThreeTitle = "BASE LEVEL 3";
    BaseLevelFourTitle = "BASE LEVEL 4";
    // The quantity and duration titles name upgrades to a ball, whereas SaverBallTitle and its
    // neighbours name the ball itself. The Heal Ball has a repair level in place of a duration, so
    // a loop over the four balls cannot assume that each has a duration text.
    SaverBallQuantityUpgradeTitle = "SAVER BALL QUANTITY";
    FireBallQuantityUpgradeTitle = "FIRE BALL QUANTITY";
    IceBallQuantityUpgradeTitle = "ICE BALL QUANTITY";
    HealBallQuantityUpgradeTitle = "HEAL BALL QUANTITY";
    SaverBallDurationUpgradeTitle = "SAVER BALL DURATION";
    FireBallDurationUpgradeTitle = "FIRE BALL DURATION";
    IceBallDurationUpgradeTitle = "ICE BALL DURATION";
    HealBallRepairLevelUpgradeTitle = "HEAL BALL REPAIR LEVEL";
    // Store item descriptions
    SaverBallQuantityUpgradeDescription = "Increase Saver Ball Quantity by 1 per level";
    FireBallQuantityUpgradeDescription = "Increase Fire Ball Quantity by 1 per level";
    IceBallQuantityUpgradeDescription = "Increase Ice Ball Quantity by 1 per level";
    HealBallQuantityUpgradeDescription = "Increase Heal Ball Quantity by 1 per level";
    // The step sizes in these descriptions are only words and do not set the upgrade's effect, so
    // they must be kept equal to the values the game applies. As worded, three levels add 30
    // seconds to the Saver Ball but 15 seconds to the Fire Ball or Ice Ball, which gain 5 seconds
    // per level.
    SaverBallDurationUpgradeDescription = "Increase Saver Ball Duration by 10 seconds per level";
    FireBallDurationUpgradeDescription = "Increase Fire Ball Duration by 5 seconds per level";
    IceBallDurationUpgradeDescription = "Increase Ice Ball Duration by 5 seconds per level";
    HealBallRepairLevelUpgradeDescription = "Increase Heal Ball Restoration power by 1 per level";
    // Result-dialog titles and descriptions
    PurchaseSuccessTitle = "Thanks for your purchase!";
    PurchaseSuccessDescription = "The new items have been added to your inventory.";
    PurchaseFullTitle = "Item is Full!";
    // Concerns a full stock of an item and points the player to upgrading. The pair that follows
    // covers the other limit, where the upgrade itself has no further level, so the two cases need
    // to be told apart before a dialog is chosen.
    PurchaseFullDescription = "This Item is at full capacity. Have you tried Upgrading?";
    PurchaseUpgradeMaxTitle = "Hurray!";
    PurchaseUpgradeMaxDescription = "You've reached MAX level for this upgrade.";
    PurchaseNotEnoughCoinsTitle = "Not enough coins!";
    PurchaseNotEnoughCoinsDescription = "Oh no, looks like you are out of Coins.";
    RewardDuplicatedTitle = "Congrats!";
    RewardDuplicatedDescription = "You have duplicated your coin reward for this level";
    // Has the same wording as RewardDuplicatedTitle but is stored separately, so either dialog can
    // be reworded alone. The title does not identify the dialog, and code should not compare
    // titles to find out which one is open.
    ExtraBallAwardedTitle = "Congrats!";
    ExtraBallAwardedDescription = "You have been awarded an extra ball, use it wisely";
    CreditsRefillTitle = "Credits refilled!";
    CreditsRefillDescription = "Your credits are full again. Have fun!";
    AdSkippedTitle = "Video skipped";
    AdSkippedDescription = "Watch the whole video to get your reward.";
    AdFailedToLoadTitle = "No video";
    AdFailedToLoadDescription = "The video could not be loaded. Please try again later.";
    KickstarterCampaignTitle = "Special offer - 2x1!";
    KickstarterCampaignDescription =
        "For a limited time, when backing Korvessa on Kickstarter you will also get rewards for Orvane.";
    // Player level and rank templates
    PlayerRankTemplate = "RANK: {0}";
    PlayerLevelTemplate = "LEVEL: {0}";
    // The percent sign is literal and follows the marker, so 15 gives "+15% points". These
    // templates must not be passed to a printf-style function as the format string, because it
    // would read the "% p" as a conversion and look for an argument that is not there.
    PlayerLevelEffectTemplate = "+{0}% points";
    // The member's name puts rank first, but the text puts the level first: {0} comes right after
    // the word LEVEL and {1} is left for the rank. Passing the rank first would still produce a
    // string, with the two values swapped.
    PlayerRankAndLevelTemplate = "LEVEL {0} {1}";
    // Takes two values, the current amount first and the goal second, so 30 and 100 give "30/100".
    PlayerLevelProgressTemplate = "{0}/{1}";
    // Has no marker, unlike the templates around it, so it is shown as it stands and a number
    // passed to it would have nowhere to go.
    MaxLevel = "MAX LEVEL";
    BadgeLevelTemplate = "Level: {0}";
    // Badge names and effect templates
    ActivateLettersBadgeName = "ALPHABETIZER";
    // Each badge has a fixed name and an effect template whose {0} is the bonus percentage, so 5
    // gives "+5% points when activating Letters or hitting Bumpers". The sentence also states
    // which actions earn the bonus, so it has to be revised whenever the scoring rule for that
    // badge changes.
    ActivateLettersBadgeEffectTemplate = "+{0}% points when activating Letters or hitting Bumpers";
    CollectStarsBadgeName = "ASTRONOMER";
    CollectStarsBadgeEffectTemplate = "+{0}% points when collecting Stars";
    CollectEnergyBadgeName = "ENERGY EFFICIENT";
    CollectEnergyBadgeEffectTemplate = "+{0}% points for collecting Energy";
    MultiballBadgeName = "JUGGLER";
    MultiballBadgeEffectTemplate = "+{0}% points for activating Switches or Multiball";
    ClearTheatreBadgeName = "MOVIE CRITIC";
    ClearTheatreBadgeEffectTemplate = "+{0}% points when destroying Theater Seats";
    GetPointsBadgeName = "POINTS TYCOON";
    GetPointsBadgeEffectTemplate = "+{0}% points when accomplishing the Points mission";
    HitTargetsBadgeName = "SHARP PINBALLER";
    HitTargetsBadgeEffectTemplate = "+{0}% points for hitting Targets";
    DefeatWormBadgeName = "WORM SLAYER";
    DefeatWormBadgeEffectTemplate = "+{0}% points when hitting a Malworm";
    SecretMissionBadgeName = "PINBALL VETERAN";
    // Unlike the other badge effects, this one names no particular action and promises the bonus
    // for everything. With 10 for {0} it reads "+10% points. For Everything."
    SecretMissionBadgeEffectTemplate = "+{0}% points. For Everything.";
}

namespace {
// The members are defined above in this same file, so they exist before this
// runs, whatever order the other files start up in.
[[maybe_unused]] const bool kTextsInitialised = (GlobalStrings::ResetStatics(), true);
}  // namespace

}  // namespace orvane
