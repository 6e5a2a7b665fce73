#pragma once
// Every text the game shows the player: banners, prompts, panel titles, button
// captions, store items, result dialogs, level, rank and badge templates, and
// the lines the robot and the story characters speak.
//
// "{0}" and "{1}" in a text are filled by the code that shows it. Every
// member is a class-wide, writable variable, defined and filled in
// GlobalStrings.cpp in declaration order; tests put the table back with
// ResetStatics().

#include <string>
#include <vector>

namespace orvane {

class GlobalStrings {
public:
    GlobalStrings() = delete;

    // ---- Level prefix and multiball banner.
    static std::string LevelPrefix;
    static std::string MultiballGateOpen;

    // ---- Rewards.
    static std::string RewardsTextTemplate;
    static std::string LanesRestoredText;

    // ---- Mission banners.
    static std::string CurrentMissionRewardText;
    static std::string GoForMultiballGate;
    static std::string RewardText;
    static std::string MissionFailed;
    static std::string MissionFailedByBallLost;
    static std::string MissionFailedSubtitle;

    // ---- Launcher prompts.
    static std::string TouchToCharge;
    static std::string ReleaseToLaunch;
    static std::string NotEnoughCharge;

    // ---- Mission lists, indexed by BadgeType from CollectEnergy to SecretMission.
    static std::vector<std::string> MissionTexts;
    static std::vector<std::string> MissionStatusTexts;
    static std::vector<std::string> MissionCompleteTexts;

    // ---- Menu and HUD.
    static std::string BackToMenuText;
    static std::string RestartMissionText;
    static std::string CurrentObjectiveText;
    static std::string ObjectiveCompleteText;
    static std::string NextObjectiveText;
    static std::string MissionCompleteText;
    static std::string BallCountText;
    static std::string HudBallTemplate;
    static std::string GenericGoalText;
    static std::string CoinInserteText;

    // ---- Dialog buttons and prompts.
    static std::string YesButtonText;
    static std::string NoButtonText;
    static std::string OfCourseButtonText;
    static std::string ForSureButtonText;
    static std::string DontTouchText;
    static std::string TapToStartMission;
    static std::string TapToDeploySaverBall;
    static std::string OptionalObjectiveText;

    // ---- Reward videos and extra balls.
    static std::string NoVideoAvailable;
    static std::string VideoAvailable;
    static std::string FreeGame;
    static std::string WatchToPlay;
    static std::string ExtraBall;
    static std::string AlreadyWatched;
    static std::string VideoForExtraBall;
    static std::string PlayExtraBall;

    // ---- Log-in.
    static std::string EmailOrPassIncorrect;
    static std::string LogInError;

    // ---- Store item states.
    static std::string PurchaseLocked;
    static std::string PurchasePurchased;

    // ---- Spoken lines, one entry per line in the order they are shown.
    static std::vector<std::string> Level1Tutorial;
    static std::vector<std::string> ControlsTutorial;
    static std::vector<std::string> MissionSelectTutorial;
    static std::vector<std::string> PowerUpUsageTutorial;
    static std::vector<std::string> HealBallUsageTutorial;
    static std::vector<std::string> PowerUpEquipTutorial;
    static std::vector<std::string> FireRobotThanks;
    static std::vector<std::string> ExplainObjectivesTutorial;
    static std::vector<std::string> MissionExplainTutorial;
    static std::vector<std::string> FireRobotHostageTutorial;
    static std::vector<std::string> FireBallTutorial;
    static std::vector<std::string> AlienQueenStoryScene;

    // ---- Level objective descriptions, indexed by MissionType.
    static std::vector<std::string> MissionDescription;

    // ---- Panel titles.
    static std::string MissionCompletePanelTitle;
    static std::string MissionFailedPanelTitle;

    // ---- Store item titles.
    static std::string SaverBallTitle;
    static std::string FireBallTitle;
    static std::string IceBallTitle;
    static std::string HealBallTitle;
    static std::string RefCredTitle;
    static std::string ExtraSlotTitle;
    static std::string ThirdSlotTitle;
    static std::string BaseLevelTwoTitle;
    static std::string BaseLevelThreeTitle;
    static std::string BaseLevelFourTitle;
    static std::string SaverBallQuantityUpgradeTitle;
    static std::string FireBallQuantityUpgradeTitle;
    static std::string IceBallQuantityUpgradeTitle;
    static std::string HealBallQuantityUpgradeTitle;
    static std::string SaverBallDurationUpgradeTitle;
    static std::string FireBallDurationUpgradeTitle;
    static std::string IceBallDurationUpgradeTitle;
    static std::string HealBallRepairLevelUpgradeTitle;

    // ---- Store item descriptions.
    static std::string SaverBallQuantityUpgradeDescription;
    static std::string FireBallQuantityUpgradeDescription;
    static std::string IceBallQuantityUpgradeDescription;
    static std::string HealBallQuantityUpgradeDescription;
    static std::string SaverBallDurationUpgradeDescription;
    static std::string FireBallDurationUpgradeDescription;
    static std::string IceBallDurationUpgradeDescription;
    static std::string HealBallRepairLevelUpgradeDescription;

    // ---- Result-dialog titles and descriptions, in pairs.
    static std::string PurchaseSuccessTitle;
    static std::string PurchaseSuccessDescription;
    static std::string PurchaseFullTitle;
    static std::string PurchaseFullDescription;
    static std::string PurchaseUpgradeMaxTitle;
    static std::string PurchaseUpgradeMaxDescription;
    static std::string PurchaseNotEnoughCoinsTitle;
    static std::string PurchaseNotEnoughCoinsDescription;
    static std::string RewardDuplicatedTitle;
    static std::string RewardDuplicatedDescription;
    static std::string ExtraBallAwardedTitle;
    static std::string ExtraBallAwardedDescription;
    static std::string CreditsRefillTitle;
    static std::string CreditsRefillDescription;
    static std::string AdSkippedTitle;
    static std::string AdSkippedDescription;
    static std::string AdFailedToLoadTitle;
    static std::string AdFailedToLoadDescription;
    static std::string KickstarterCampaignTitle;
    static std::string KickstarterCampaignDescription;

    // ---- Player level and rank templates.
    static std::string PlayerRankTemplate;
    static std::string PlayerLevelTemplate;
    static std::string PlayerLevelEffectTemplate;
    static std::string PlayerRankAndLevelTemplate;
    static std::string PlayerLevelProgressTemplate;
    static std::string MaxLevel;
    static std::string BadgeLevelTemplate;

    // ---- Badge names and effect templates, in pairs.
    static std::string ActivateLettersBadgeName;
    static std::string ActivateLettersBadgeEffectTemplate;
    static std::string CollectStarsBadgeName;
    static std::string CollectStarsBadgeEffectTemplate;
    static std::string CollectEnergyBadgeName;
    static std::string CollectEnergyBadgeEffectTemplate;
    static std::string MultiballBadgeName;
    static std::string MultiballBadgeEffectTemplate;
    static std::string ClearTheatreBadgeName;
    static std::string ClearTheatreBadgeEffectTemplate;
    static std::string GetPointsBadgeName;
    static std::string GetPointsBadgeEffectTemplate;
    static std::string HitTargetsBadgeName;
    static std::string HitTargetsBadgeEffectTemplate;
    static std::string DefeatWormBadgeName;
    static std::string DefeatWormBadgeEffectTemplate;
    static std::string SecretMissionBadgeName;
    static std::string SecretMissionBadgeEffectTemplate;

    // Puts every text back to its initial value. Runs once at start-up; tests
    // call it between cases.
    static void ResetStatics();
};

}  // namespace orvane
