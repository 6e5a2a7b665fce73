/*
 * Holds the game's shared settings as static members and gives them their values. The definitions
 * carry no initialisers: ResetStatics assigns the values, once during start-up through
 * kTableInitialised and again whenever it is called. The flipper and rotation tables are rebuilt
 * there by two local helpers, while OffsetMatrix gets only empty rows and needs InitOffsetMatrix
 * before its cells can be read. Static initialisers in other files may run before this one, so
 * they cannot count on these values. PurchaseResultName stands apart and turns a result code into
 * text.
 */
#include "game/core/GlobalDeclarations.h"

#include <cmath>
#include <utility>

namespace orvane {

namespace {

// The flipper hit table, in rising key order. Each row's Percentage is its key
// and both power components are equal.
std::map<float, FlipperSetting> BuildFlipperSettings() {
    // Compact form of one line of the table; the single power value is later copied to both axes.
    struct Row {
        float key;
        float angle;
        float power;
    };
    // Angles start at -20, reach -30 at 0.18 and 0.21, then climb to 25 at the tip, changing sign
    // between 0.48 and 0.56. Power is 0 up to 0.14, starts at 0.4 from 0.15, holds 1.0 from 0.48
    // to 0.75 and then falls to 0.64. Row 0.33 with angle -15 gives the direction (-0.167, 0.833),
    // which its power of 0.7 scales to about (-0.117, 0.583).
    static constexpr Row kRows[] = {
        {0.0f, -20.0f, 0.0f},   {0.14f, -20.0f, 0.0f},  {0.15f, -20.0f, 0.4f}, {0.18f, -30.0f, 0.4f},
        {0.21f, -30.0f, 0.5f},  {0.24f, -25.0f, 0.6f},  {0.33f, -15.0f, 0.7f}, {0.40f, -10.0f, 0.85f},
        {0.48f, -1.0f, 1.0f},   {0.56f, 6.0f, 1.0f},    {0.68f, 10.0f, 1.0f},  {0.75f, 17.0f, 1.0f},
        {0.82f, 18.0f, 0.9f},   {0.89f, 19.0f, 0.8f},   {0.92f, 20.0f, 0.75f}, {0.94f, 21.0f, 0.72f},
        {0.96f, 22.0f, 0.7f},   {0.97f, 23.0f, 0.68f},  {0.98f, 24.0f, 0.66f}, {1.0f, 25.0f, 0.64f},
    };
    std::map<float, FlipperSetting> table;
    // The key is stored twice, as the map key and as Percentage, so both come from the same field.
    // emplace keeps the first row when two share a key, so a duplicated key would drop the later
    // row silently.
    for (const Row& row : kRows) table.emplace(row.key, FlipperSetting{row.angle, row.key, {row.power, row.power}});
    return table;
}

// Sixteen points along a flipper, each weighted by how far it is from the ends.
std::map<float, float> BuildRotationOffsets() {
    // The keys mirror each other around 0 but leave 0 itself out, so the largest weight is 0.88,
    // at -0.12 and 0.12.
    static constexpr float kKeys[] = {-1.0f, -0.87f, -0.75f, -0.63f, -0.5f, -0.37f, -0.25f, -0.12f,
                                      0.12f,  0.25f,  0.37f,  0.5f,   0.63f, 0.75f,  0.87f,  1.0f};
    std::map<float, float> offsets;
    // The ends at -1 and 1 get weight 0, and -0.5 and 0.5 get 0.5. abs makes the two sides equal,
    // and a key beyond 1 in size would turn the weight negative.
    for (float key : kKeys) offsets.emplace(key, 1.0f - std::abs(key));
    return offsets;
}

// The fixed entries of the offset matrix: a small ring of nudges around the
// centre cell, zero everywhere else.
constexpr float kOffsetEntries[GlobalDeclarations::kOffsetMatrixSize][GlobalDeclarations::kOffsetMatrixSize][2] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {0, 0}, {-0.1f, 0.1f}, {0, 0.2f}, {0.1f, 0.1f}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {-0.1f, 0.1f}, {-0.2f, 0.2f}, {0, 0.33f}, {0.2f, 0.2f}, {0.1f, 0.1f}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {-0.2f, 0}, {-0.4f, 0}, {0, 0}, {0.33f, 0}, {0.2f, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {-0.1f, -0.1f}, {-0.2f, -0.2f}, {0, -0.4f}, {0.2f, -0.2f}, {0.1f, -0.1f}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {0, 0}, {-0.1f, -0.1f}, {0, -0.2f}, {0.1f, -0.1f}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
};

}  // namespace

// Basic vectors
engine::Vector3 GlobalDeclarations::VECTOR_ONE;
// These definitions only provide storage. A new setting needs its declaration, a line here and an
// assignment in ResetStatics; without the assignment, a reset leaves it at whatever value it last
// held.
engine::Vector3 GlobalDeclarations::VECTOR_ZERO;
engine::Vector3 GlobalDeclarations::VECTOR_RIGHT;
engine::Vector3 GlobalDeclarations::VECTOR_DOWN;
engine::Vector3 GlobalDeclarations::VECTOR_UP;
engine::Vector3 GlobalDeclarations::VECTOR_LEFT;
engine::Quaternion GlobalDeclarations::QUATERNION_IDENTITY;
// Rewarded-video advertising
GlobalDeclarations::AdNetworks GlobalDeclarations::SelectedAdNetwork;
std::string GlobalDeclarations::RewardedVideoPlacementId;
std::string GlobalDeclarations::GameId;
std::string GlobalDeclarations::AdUnitId;
std::string GlobalDeclarations::LastVideoSeenTimestamp;
int GlobalDeclarations::MinTimeBetweenVideos;
int GlobalDeclarations::MaxTimeBetweenVideos;
// Pages opened outside the game (deployment values)
std::string GlobalDeclarations::KickstarterURL;
std::string GlobalDeclarations::RegisterUrl;
std::string GlobalDeclarations::VantorFacebookPageId;
std::string GlobalDeclarations::RozadiroFacebookPageId;
// Resource folders and the default scene
std::string GlobalDeclarations::BoardBaseFolder;
std::string GlobalDeclarations::LevelResourcesFolder;
std::string GlobalDeclarations::BoardResourcesFolder;
std::string GlobalDeclarations::DefaultScene;
// Tutorial flags (stored-settings keys; 1 = done)
std::string GlobalDeclarations::Tutorial1_ControlsComplete;
// Names a stored setting and is not the flag itself, so progress has to be looked up under this
// text; the string is filled whether or not the tutorial is done.
std::string GlobalDeclarations::Tutorial2_MissionSelectionComplete;
std::string GlobalDeclarations::Tutorial3_PowerUpUsage;
std::string GlobalDeclarations::Tutorial4_MissionExplainComplete;
std::string GlobalDeclarations::Tutorial5_HealBallUsage;
std::string GlobalDeclarations::Tutorial6_PowerUpEquip;
std::string GlobalDeclarations::Tutorial_FireRobotHostage;
std::string GlobalDeclarations::Tutorial_FireBall;
std::string GlobalDeclarations::Tutorial_AlienQueen;
std::string GlobalDeclarations::Tutorial_DeploySaverBall;
std::string GlobalDeclarations::Story_FireRobotThanks;
// Tutorial levels
int GlobalDeclarations::ControlsTutorialLevel;
int GlobalDeclarations::PowerUpTutoriallevel;
int GlobalDeclarations::MissionExplainTutorialLevel;
int GlobalDeclarations::HealBallTutorialLevel;
int GlobalDeclarations::FireRobotThanksLevel;
// Enemy tuning
float GlobalDeclarations::DirectionChangeCooldownTime;
float GlobalDeclarations::EnemyMass;
engine::Vector3 GlobalDeclarations::EnemyScale;
engine::Vector3 GlobalDeclarations::JellyEnemyScale;
float GlobalDeclarations::EnemyForce;
engine::Vector3 GlobalDeclarations::PunchAmmount;
engine::Vector3 GlobalDeclarations::GlowScale;
float GlobalDeclarations::PunchDuration;
float GlobalDeclarations::DeathGlowDuration;
int GlobalDeclarations::EnemySplatterAmount;
float GlobalDeclarations::DeathAnimationBounceOffset;
int GlobalDeclarations::EnemySpriteOrder;
int GlobalDeclarations::EnemyEntranceSortOrder;
float GlobalDeclarations::EnemyGravity;
float GlobalDeclarations::EnemyEntranceSpeed;
float GlobalDeclarations::MinimumTimeToMove;
// Play, base and board
int GlobalDeclarations::LevelsPerChapter;
float GlobalDeclarations::CameraBottomCoordinate;
int GlobalDeclarations::BaseMaxLife;
float GlobalDeclarations::BallCollisionEffectForce;
int GlobalDeclarations::InitialBaseDurability;
int GlobalDeclarations::MaxForcesOnGrid;
int GlobalDeclarations::EnemyUpdateFrequency;
int GlobalDeclarations::GridUpdateFrequency;
int GlobalDeclarations::FirstShootingLevel;
int GlobalDeclarations::FirstLevelWithStars;
float GlobalDeclarations::MainMusicBaseVolume;
int GlobalDeclarations::InitialNumberOfBalls;
// Sort orders
int GlobalDeclarations::FlipperSpriteOrder;
int GlobalDeclarations::CoinTowardsUIOrder;
int GlobalDeclarations::BallSpriteOrder;
// Strengths and enemy shots
int GlobalDeclarations::StarStrength;
int GlobalDeclarations::MissileStrength;
int GlobalDeclarations::MaxMissileStrength;
int GlobalDeclarations::EnemyShotLife;
engine::Vector3 GlobalDeclarations::EnemyProjectileForceVector;
float GlobalDeclarations::ShootingForce;
// Energy spawning (read by nothing)
float GlobalDeclarations::EnergySpawnForce;
int GlobalDeclarations::EnergySpawnBaseQuantity;
int GlobalDeclarations::DefaultEnergyGranted;
// Durations and delays, in seconds
float GlobalDeclarations::KillCameraTimeScale;
float GlobalDeclarations::KillCameraDuration;
float GlobalDeclarations::KillCameraEaseOutDuration;
float GlobalDeclarations::BreakoutBumperMovementPerFrame;
float GlobalDeclarations::EnemyActivationDelay;
float GlobalDeclarations::CameraBlinkDuration;
float GlobalDeclarations::GameOverDuration;
float GlobalDeclarations::MenuEntranceDuration;
float GlobalDeclarations::MenuExitDuration;
float GlobalDeclarations::StarParticleExplosionDuration;
float GlobalDeclarations::MiniFishileExplosionDuration;
float GlobalDeclarations::PlayerProjectilePathDuration;
float GlobalDeclarations::FreezeCountdown;
float GlobalDeclarations::TiltReadyTime;
float GlobalDeclarations::FirstBallSpawnDelay;
float GlobalDeclarations::BallSpawnDelay;
float GlobalDeclarations::TargetLockTime;
float GlobalDeclarations::EnergyFreeFallTime;
float GlobalDeclarations::EnergyToUIDelayTime;
float GlobalDeclarations::CoinTowardsUIDuration;
float GlobalDeclarations::MinCoinDistance;
float GlobalDeclarations::MaxCoinDistance;
float GlobalDeclarations::MinEnemyVoiceDelay;
float GlobalDeclarations::MaxEnemyVoiceDelay;
float GlobalDeclarations::LetterDelay;
float GlobalDeclarations::WordDelay;
float GlobalDeclarations::MapPathDelay;
float GlobalDeclarations::MapPathDuration;
float GlobalDeclarations::ThreadSleepDelta;
float GlobalDeclarations::EnergyFirstTimeDelay;
// Economy limits
int GlobalDeclarations::DefaultPowerUpQty;
int GlobalDeclarations::MaxCreditQty;
int GlobalDeclarations::MinutesBetweenLives;
// Stored-settings keys of the inventory and the settings; per-item keys append a decimal number
std::string GlobalDeclarations::CoinsKey;
std::string GlobalDeclarations::ScoresKey;
std::string GlobalDeclarations::PowerUpKey;
std::string GlobalDeclarations::MaxQuantityUpgradeKey;
std::string GlobalDeclarations::MaxDurationUpgradeKey;
std::string GlobalDeclarations::MaxHealRepairUpgradeKey;
std::string GlobalDeclarations::SlotEquipmentKey;
std::string GlobalDeclarations::NumerOfSlotsKey;
std::string GlobalDeclarations::IsBaseLevelTwo;
std::string GlobalDeclarations::IsBaseLevelThree;
std::string GlobalDeclarations::IsBaseLevelFour;
std::string GlobalDeclarations::CreditsKey;
std::string GlobalDeclarations::BaseUpgradeKey;
std::string GlobalDeclarations::CredRefTimestamp;
std::string GlobalDeclarations::CameraShakeState;
std::string GlobalDeclarations::KickstarterClickedPopup;
// Upgrade limits
int GlobalDeclarations::BallMaxQtyUpgradeMaxLevel;
int GlobalDeclarations::BallDurationUpgradeMaxLevel;
int GlobalDeclarations::DefaultUpgradeMaxLevel;
int GlobalDeclarations::HealBallUpgradeMaxLevel;
int GlobalDeclarations::MaxBaseUpgradeLevel;
// Colours
engine::Color GlobalDeclarations::IceBlinkColor;
engine::Color GlobalDeclarations::MissileBlinkColor;
engine::Color GlobalDeclarations::StarBlinkColor;
engine::Color GlobalDeclarations::BaseDamageColor;
engine::Color GlobalDeclarations::SonicBallBlinkColor;
engine::Color GlobalDeclarations::FireBallBlinkColor;
engine::Color GlobalDeclarations::RadarOriginalColor;
engine::Color GlobalDeclarations::RadarActiveColor;
engine::Color GlobalDeclarations::YellowCoinParticles;
engine::Color GlobalDeclarations::RedCoinParticles;
engine::Color GlobalDeclarations::WhiteClearColor;
// Power-up probabilities (read by nothing)
int GlobalDeclarations::MultiBallProbability;
int GlobalDeclarations::FireBallProbability;
int GlobalDeclarations::IceBallProbability;
int GlobalDeclarations::SonicBallProbability;
// Score multiplier
int GlobalDeclarations::ScoreMultiplierLogarithmicBase;
float GlobalDeclarations::ScoreMultiplierDuration;
// Points and coin values
int GlobalDeclarations::BaseEnemyScore;
int GlobalDeclarations::FreezeEnemyScore;
int GlobalDeclarations::SplatterScore;
int GlobalDeclarations::InteractiveBlockScore;
int GlobalDeclarations::StarScore;
int GlobalDeclarations::MissileScore;
int GlobalDeclarations::SpitScore;
int GlobalDeclarations::BumperScore;
int GlobalDeclarations::InteractableGroupScore;
int GlobalDeclarations::SlingshotScore;
int GlobalDeclarations::SwitchScore;
int GlobalDeclarations::SwitchGroupScore;
int GlobalDeclarations::CoinScore;
int GlobalDeclarations::RampScore;
int GlobalDeclarations::BaseCoinValue;
int GlobalDeclarations::RedCoinValue;
// Scales, forces and ball physics
float GlobalDeclarations::BoardScale;
float GlobalDeclarations::MapObjectsScale;
float GlobalDeclarations::MaxBallLauncherForce;
engine::Vector3 GlobalDeclarations::TiltForce;
float GlobalDeclarations::BallForceMagnitude;
float GlobalDeclarations::SonicBallForceMagnitude;
float GlobalDeclarations::ProjectileForceMagnitude;
float GlobalDeclarations::BallVelocityAtMaxForce;
float GlobalDeclarations::MinBallForceScale;
float GlobalDeclarations::InteractiveBlockForce;
float GlobalDeclarations::InteractiveRandomRange;
float GlobalDeclarations::InteractiveBlockMaxUpwardsForce;
float GlobalDeclarations::InteractiveBlockMaxDownwardsForce;
engine::Vector3 GlobalDeclarations::InteractiveBlockForceDirectionVector;
engine::Vector3 GlobalDeclarations::IceBlockForceDirectionVector;
float GlobalDeclarations::BallGridForce;
float GlobalDeclarations::StarGridForce;
engine::Vector3 GlobalDeclarations::BallScale;
float GlobalDeclarations::BallGravity;
float GlobalDeclarations::BallMass;
float GlobalDeclarations::BallSpinControl;
float GlobalDeclarations::SpeedMagnitudeForTrails;
// Power-up durations, in seconds
float GlobalDeclarations::BaseFireBallDuration;
float GlobalDeclarations::BaseSonicBallDuration;
float GlobalDeclarations::BaseFreezeDuration;
float GlobalDeclarations::BaseSaverBallDuration;
// An int among float durations, so dividing it by another int drops the fraction: 60 / 7 gives 8.
int GlobalDeclarations::RainbowBallDuration;
float GlobalDeclarations::RainbowBallPitchIncrease;
float GlobalDeclarations::FireBallDurationUpgradePerLevel;
float GlobalDeclarations::SonicBallDurationUpgradePerLevel;
float GlobalDeclarations::FreezeBallDurationUpgradePerLevel;
float GlobalDeclarations::SaverBallDurationUpgradePerLevel;
int GlobalDeclarations::TimerBallSeconds;
// Ball speed
float GlobalDeclarations::MaxSpeedDelta;
float GlobalDeclarations::BallSpeedLimit;
float GlobalDeclarations::BallAccelerationLimit;
float GlobalDeclarations::BallSpinTextureOffset;
float GlobalDeclarations::DeltaTimeTarget;
// Flipper physics
float GlobalDeclarations::AngleAtTop;
float GlobalDeclarations::AngleAtTip;
engine::Vector3 GlobalDeclarations::FlipperDefaultForce;
engine::Vector3 GlobalDeclarations::ForceDampeningAtTop;
float GlobalDeclarations::FlipperForce;
float GlobalDeclarations::FlipperImpulse;
float GlobalDeclarations::MaxHorizontalFlipperForceFactor;
float GlobalDeclarations::FlipUpActivationDelay;
float GlobalDeclarations::FlipDownActivationDelay;
float GlobalDeclarations::FlipUpDelay;
float GlobalDeclarations::FlipDownDelay;
float GlobalDeclarations::MaxAllowedBounceVelocityY;
float GlobalDeclarations::MaxAllowedBounceVelocityX;
float GlobalDeclarations::FlipperUpBounceMinForce;
float GlobalDeclarations::FlipperDownBounceMinForce;
float GlobalDeclarations::FlipperBounceForceBase;
// Ordered by key, so the rows around a position can be found with lower_bound: 0.5 lands on 0.56,
// and the entry before it is 0.48. Reading with operator[] would insert a zeroed row for a missing
// key and alter the shared table, and a computed fraction may miss a key by rounding.
std::map<float, FlipperSetting> GlobalDeclarations::FlipperSettings;
// Keyed from -1 to 1, unlike FlipperSettings, which runs from 0 to 1, so a position for one table
// has to be converted before it is used with the other.
std::map<float, float> GlobalDeclarations::RotationOffsets;
// Rolling sound and flipper mass
float GlobalDeclarations::OffsetRollingMagicNumber;
float GlobalDeclarations::SpeedForMaxRollingSound;
float GlobalDeclarations::MinRollingSoundVolume;
float GlobalDeclarations::MaxRollingSoundVolume;
float GlobalDeclarations::FlipperMass;
// Bumpers, slingshots and the mini plunger
engine::Vector3 GlobalDeclarations::SlingshotForceVector;
engine::Vector3 GlobalDeclarations::BumperForceVector;
float GlobalDeclarations::BumperForceRandomRange;
float GlobalDeclarations::MiniPlungerForce;
// Splatter
float GlobalDeclarations::MinSplatterScale;
float GlobalDeclarations::MaxSplatterScale;
float GlobalDeclarations::MinSplatterForce;
float GlobalDeclarations::MaxSplatterForce;
float GlobalDeclarations::LaserSplatFadeDuration;
float GlobalDeclarations::SplatterStayDuration;
float GlobalDeclarations::SplatterFadeIn;
float GlobalDeclarations::MinSplatterRange;
float GlobalDeclarations::MaxSplatterRange;
float GlobalDeclarations::MinSplatterAngle;
float GlobalDeclarations::MaxSplatterAngle;
float GlobalDeclarations::FadeInInitialScale;
float GlobalDeclarations::MinColorIntensity;
float GlobalDeclarations::MaxColorIntensity;
float GlobalDeclarations::MaxAlpha;
// Camera-shake preset names
std::string GlobalDeclarations::LargeImpactShake;
std::string GlobalDeclarations::SmallImpactShake;
std::string GlobalDeclarations::FlipperLeftShake;
std::string GlobalDeclarations::FlipperRightShake;
std::string GlobalDeclarations::PlayerProjectileShake;
std::string GlobalDeclarations::BumperHitShake;
std::string GlobalDeclarations::UpShake;
std::string GlobalDeclarations::StartBonusLevelShake;
std::string GlobalDeclarations::KillCamShake;
std::string GlobalDeclarations::StoryScareCamShake;
// Shooting targets
int GlobalDeclarations::InitialNumberOfTargets;
int GlobalDeclarations::TargetsPerLevel;
int GlobalDeclarations::MaxNumberOfTargets;
// Camera sizes
float GlobalDeclarations::SecondFloorOrthoSize;
float GlobalDeclarations::MultiBallOrthoSize;
float GlobalDeclarations::BottomFloorOrthoSize;
// Mission and dialog settings
float GlobalDeclarations::EnergyBallCompletionPercentage;
int GlobalDeclarations::ExtraSmallDialogFontSize;
int GlobalDeclarations::SmallDialogFontSize;
int GlobalDeclarations::MediumDialogFontSize;
int GlobalDeclarations::LargeDialogFontSize;
// Deformation (read by nothing)
float GlobalDeclarations::MaxDeformationDelta;
float GlobalDeclarations::DeformationDuration;
// Tables
std::vector<std::vector<engine::Vector2>> GlobalDeclarations::OffsetMatrix;
std::vector<float> GlobalDeclarations::MaxYBounds;
// Pooled template names
std::string GlobalDeclarations::MainPoolName;
std::string GlobalDeclarations::BallExplosionAnimation;
std::string GlobalDeclarations::BaseExplosion;
std::string GlobalDeclarations::BasePieces;
std::string GlobalDeclarations::BaseShortCircuit;
std::string GlobalDeclarations::BlockLifeBase;
std::string GlobalDeclarations::IceBlockPrefab;
std::string GlobalDeclarations::IceBlockMelt;
std::string GlobalDeclarations::BurnPrefab;
std::string GlobalDeclarations::CoinAppearanceParticles;
std::string GlobalDeclarations::CoinPrefab;
std::string GlobalDeclarations::EnergyBallPrefab;
std::string GlobalDeclarations::RedCoinPrefab;
std::string GlobalDeclarations::FireBallTransformation;
std::string GlobalDeclarations::CoinCollectParticles;
std::string GlobalDeclarations::FlyingCoinParticles;
std::string GlobalDeclarations::GrabStarEffect;
std::string GlobalDeclarations::ImpactSparklesLarge;
std::string GlobalDeclarations::ImpactSparklesLargeRainbow;
std::string GlobalDeclarations::ImpactSparklesMediumRainbow;
std::string GlobalDeclarations::ImpactSparklesSmallRainbow;
std::string GlobalDeclarations::ImpactSparklesMedium;
std::string GlobalDeclarations::ImpactSparklesSmall;
std::string GlobalDeclarations::LaserImpactSparkleGreen;
std::string GlobalDeclarations::LaserImpactSparkleRed;
std::string GlobalDeclarations::LaserImpactSparkleYellow;
std::string GlobalDeclarations::LaserImpactSparkleBlue;
std::string GlobalDeclarations::LaserImpactSparkleRainbow;
std::string GlobalDeclarations::InteractableLightsActivate;
std::string GlobalDeclarations::MultiplierRootPrefab;
std::string GlobalDeclarations::NormalBallVsEnemy;
std::string GlobalDeclarations::RockHitEffect;
std::string GlobalDeclarations::RockHitSplatter;
std::string GlobalDeclarations::ScoreRootPrefab;
std::string GlobalDeclarations::SpitExplosionParticles;
std::string GlobalDeclarations::BossBlueParticles;
std::string GlobalDeclarations::BossOrangeParticles;
std::string GlobalDeclarations::SpitParticles;
std::string GlobalDeclarations::SpitShot;
std::string GlobalDeclarations::SplatterPrefab;
std::string GlobalDeclarations::StarCollectParticle;
std::string GlobalDeclarations::StarExplosionParticles;
std::string GlobalDeclarations::TargetLockPrefab;
std::string GlobalDeclarations::BoxPrefab;
std::string GlobalDeclarations::WormPrefab;
std::string GlobalDeclarations::RainbowTransformPrefab;
// Points target
int GlobalDeclarations::PointTarget;
// Mission statistics keys (stored-settings keys)
std::string GlobalDeclarations::CollectEnergy;
std::string GlobalDeclarations::HitTargets;
std::string GlobalDeclarations::ActivateMultiball;
std::string GlobalDeclarations::CollectStars;
std::string GlobalDeclarations::GetPoints;
std::string GlobalDeclarations::ActivateLetters;
std::string GlobalDeclarations::DefeatWorm;
std::string GlobalDeclarations::ClearTheater;
std::string GlobalDeclarations::SecretMission;
std::string GlobalDeclarations::TotalStars;
std::string GlobalDeclarations::TotalTargets;
std::string GlobalDeclarations::TotalPoints;
std::string GlobalDeclarations::TotalSeats;
std::string GlobalDeclarations::TotalBoxes;
std::string GlobalDeclarations::TotalEnergy;
std::string GlobalDeclarations::MaxScore;
std::string GlobalDeclarations::MaxScoreWithoutContinues;
std::string GlobalDeclarations::MaxScoreWithoutContinuesIsDirty;
// Mission rewards (points)
int GlobalDeclarations::CollectEnergyReward;
int GlobalDeclarations::HitTargetsReward;
int GlobalDeclarations::MultiballReward;
int GlobalDeclarations::StarsReward;
int GlobalDeclarations::GetPointsReward;
int GlobalDeclarations::LettersReward;
int GlobalDeclarations::WormReward;
int GlobalDeclarations::SecretMissionReward;
int GlobalDeclarations::TheatreReward;
// Leaderboard service
std::string GlobalDeclarations::ApiEndpoint;
std::string GlobalDeclarations::ApiLoginMethod;
std::string GlobalDeclarations::ApiRetrieveScoresMethod;
std::string GlobalDeclarations::ApiPostScoreMethod;
std::string GlobalDeclarations::ApiGetRankMethod;
std::string GlobalDeclarations::AllTimeLeaderboardName;
std::string GlobalDeclarations::MonthlyLeaderboardName;
std::string GlobalDeclarations::WeeklyLeaderboardName;
std::string GlobalDeclarations::PlayerNameKey;
std::string GlobalDeclarations::PlayerIdKey;
std::string GlobalDeclarations::PlayerTokenKey;
std::string GlobalDeclarations::PendingScoreKey;
std::string GlobalDeclarations::HashPendingScoreKey;
std::string GlobalDeclarations::AllTimeScoreKey;
std::string GlobalDeclarations::AllTimeRankKey;
std::string GlobalDeclarations::MonthlyScoreKey;
std::string GlobalDeclarations::MonthlyRankKey;
std::string GlobalDeclarations::WeeklyScoreKey;
std::string GlobalDeclarations::WeeklyRankKey;
std::string GlobalDeclarations::PostScoreLeaderboardName;
std::string GlobalDeclarations::APIPlatform;
// Missions and progression
std::vector<GlobalDeclarations::BadgeType> GlobalDeclarations::ValidMissionTypes;
std::vector<int> GlobalDeclarations::BadgeReqPerLevel;
int GlobalDeclarations::MaxNonRepeatOffest;
int GlobalDeclarations::LevelsPerRank;
int GlobalDeclarations::MaxLevel;
float GlobalDeclarations::XPFactor;
int GlobalDeclarations::XPBase;
std::string GlobalDeclarations::BadgeLevelSuffix;
int GlobalDeclarations::MissionDurationInSeconds;
float GlobalDeclarations::ScoreTallyAnimationBaseLength;

// Fills OffsetMatrix from the fixed entries, row first and column second, with x and y taken from
// the innermost pair. OffsetMatrix[3][4] becomes (0, 0.33) and the centre [4][4] stays (0, 0). The
// two sides are not exact mirrors: [4][3] has x -0.4 and [4][5] has x 0.33.
void GlobalDeclarations::InitOffsetMatrix() {
    // Sets the outer size itself, so the call works on an empty matrix as well as on one that
    // ResetStatics has prepared. A second call replaces the rows instead of adding to them.
    OffsetMatrix.resize(kOffsetMatrixSize);
    for (int row = 0; row < kOffsetMatrixSize; ++row) {
        // A fresh vector for each row, because the previous one was moved from.
        std::vector<engine::Vector2> entries;
        entries.reserve(kOffsetMatrixSize);
        for (int column = 0; column < kOffsetMatrixSize; ++column)
            entries.emplace_back(kOffsetEntries[row][column][0], kOffsetEntries[row][column][1]);
        // Hands the row's buffer over instead of copying the entries; pointers and references into
        // the old row end here.
        OffsetMatrix[row] = std::move(entries);
    }
}

// Restores the settings to their starting values. The members can be written at run time, so a
// call in mid-game discards changes made since the last reset. It also leaves OffsetMatrix with
// empty rows, so InitOffsetMatrix has to run again afterwards.
void GlobalDeclarations::ResetStatics() {
    // Declaration order: BallScale reads VECTOR_ONE, assigned first.
    // Basic vectors
    VECTOR_ONE = engine::Vector3(1.0f, 1.0f, 1.0f);
    VECTOR_ZERO = engine::Vector3(0.0f, 0.0f, 0.0f);
    VECTOR_RIGHT = engine::Vector3(1.0f, 0.0f, 0.0f);
    VECTOR_DOWN = engine::Vector3(0.0f, -1.0f, 0.0f);
    VECTOR_UP = engine::Vector3(0.0f, 1.0f, 0.0f);
    VECTOR_LEFT = engine::Vector3(-1.0f, 0.0f, 0.0f);
    QUATERNION_IDENTITY = engine::QuaternionIdentity();
    // Rewarded-video advertising
    SelectedAdNetwork = AdNetworks::MobileAndEngineAds;
    RewardedVideoPlacementId = "rewardedVideo";
    GameId = "3417510";
    AdUnitId = "orvane-rewarded-video";
    // A fixed label, not a time: reading this member does not tell when a video was last seen.
    LastVideoSeenTimestamp = "LastVideoSeen";
    MinTimeBetweenVideos = 5;
    MaxTimeBetweenVideos = 30;
    // Pages opened outside the game (deployment values)
    KickstarterURL = "https://www.example.com/korvessa/crowdfunding";
    RegisterUrl = "https://www.example.com/orvane/leaderboards/register";
    VantorFacebookPageId = "100000000000001";
    RozadiroFacebookPageId = "100000000000002";
    // Resource folders and the default scene
    BoardBaseFolder = "BoardBaseResources";
    LevelResourcesFolder = "LevelResources";
    BoardResourcesFolder = "BoardResources";
    DefaultScene = "KorvessaEmptyZone";
    // Tutorial flags (stored-settings keys; 1 = done)
    Tutorial1_ControlsComplete = "T1CC";
    // Changing one of these short texts means that progress saved under the old text is no longer
    // found. Two flags sharing a text would also share their state, so pairs as close as TFB and
    // TFRH have to remain distinct.
    Tutorial2_MissionSelectionComplete = "T2MSC";
    Tutorial3_PowerUpUsage = "T3PUU";
    Tutorial4_MissionExplainComplete = "T4MEC";
    Tutorial5_HealBallUsage = "T5HBU";
    Tutorial6_PowerUpEquip = "T6PUE";
    Tutorial_FireRobotHostage = "TFRH";
    Tutorial_FireBall = "TFB";
    Tutorial_AlienQueen = "TAQ";
    Tutorial_DeploySaverBall = "TDSB";
    Story_FireRobotThanks = "SFRT";
    // Tutorial levels
    ControlsTutorialLevel = 1;
    // The tutorial levels stand three apart from 1 to 10, then jump to 16. Level 10 is also
    // FirstShootingLevel, but the two are set separately, so moving one does not move the other.
    PowerUpTutoriallevel = 4;
    MissionExplainTutorialLevel = 7;
    HealBallTutorialLevel = 10;
    // With 15 levels per chapter, counted from 1, level 16 is the first of the second chapter;
    // changing LevelsPerChapter does not move it.
    FireRobotThanksLevel = 16;
    // Enemy tuning
    DirectionChangeCooldownTime = 2.0f;
    EnemyMass = 6.5f;
    EnemyScale = engine::Vector3(1.9f, 1.9f, 1.9f);
    JellyEnemyScale = engine::Vector3(0.75f, 0.75f, 0.75f);
    EnemyForce = 0.0f;
    PunchAmmount = engine::Vector3(1.01f, 1.01f, 1.01f);
    GlowScale = engine::Vector3(2.0f, 2.0f, 2.0f);
    PunchDuration = 0.5f;
    DeathGlowDuration = 0.8f;
    EnemySplatterAmount = 1;
    DeathAnimationBounceOffset = 0.5f;
    EnemySpriteOrder = 40;
    // Together the sort orders rank enemies at 40, the ball at 150, flippers at 180, entering
    // enemies at 500 and coins on their way to the UI at 1000. Their relative order matters more
    // than the numbers: raising EnemySpriteOrder past 150 would swap it with the ball.
    EnemyEntranceSortOrder = 500;
    EnemyGravity = 2.0f;
    EnemyEntranceSpeed = 7.0f;
    MinimumTimeToMove = 1.0f;
    // Play, base and board
    LevelsPerChapter = 15;
    CameraBottomCoordinate = -13.0f;
    BaseMaxLife = 5000;
    BallCollisionEffectForce = 50.0f;
    InitialBaseDurability = 2;
    MaxForcesOnGrid = 10;
    EnemyUpdateFrequency = 2;
    GridUpdateFrequency = 2;
    FirstShootingLevel = 10;
    FirstLevelWithStars = 6;
    // GameplayMusicManager passes this as the target of its fade, so a random theme rises to 0.5
    // and stays there.
    MainMusicBaseVolume = 0.5f;
    InitialNumberOfBalls = 3;
    // Sort orders
    FlipperSpriteOrder = 180;
    CoinTowardsUIOrder = 1000;
    BallSpriteOrder = 150;
    // Strengths and enemy shots
    StarStrength = 1;
    MissileStrength = 1;
    MaxMissileStrength = 5;
    EnemyShotLife = 5;
    EnemyProjectileForceVector = engine::Vector3(6.0f, 6.0f, 0.0f);
    ShootingForce = 3.0f;
    // Energy spawning (read by nothing)
    EnergySpawnForce = -75.0f;
    EnergySpawnBaseQuantity = 3;
    DefaultEnergyGranted = 5;
    // Durations and delays, in seconds
    KillCameraTimeScale = 0.1f;
    // KillCameraTimeScale above is a factor, not a duration. At 0.1, a wait of 0.4 seconds
    // measured in real time lets only 0.04 seconds of game time pass, while the same wait measured
    // in game time would last 4 real seconds, so the clock a timer uses matters here.
    KillCameraDuration = 0.4f;
    KillCameraEaseOutDuration = 0.2f;
    BreakoutBumperMovementPerFrame = 0.175f;
    EnemyActivationDelay = 1.0f;
    CameraBlinkDuration = 1.0f;
    GameOverDuration = 0.0f;
    MenuEntranceDuration = 0.4f;
    MenuExitDuration = 0.2f;
    StarParticleExplosionDuration = 0.5f;
    MiniFishileExplosionDuration = 0.7f;
    PlayerProjectilePathDuration = 1.0f;
    FreezeCountdown = 0.5f;
    TiltReadyTime = 3.0f;
    FirstBallSpawnDelay = 5.0f;
    BallSpawnDelay = 1.0f;
    TargetLockTime = 1.2f;
    EnergyFreeFallTime = 0.4f;
    EnergyToUIDelayTime = 1.0f;
    CoinTowardsUIDuration = 1.0f;
    MinCoinDistance = 2.0f;
    MaxCoinDistance = 4.0f;
    MinEnemyVoiceDelay = 5.0f;
    MaxEnemyVoiceDelay = 20.0f;
    LetterDelay = 0.03f;
    // Twice LetterDelay, but entered as a number of its own, so a change of text speed has to
    // touch both lines.
    WordDelay = 0.06f;
    MapPathDelay = 0.7f;
    MapPathDuration = 1.0f;
    ThreadSleepDelta = 0.25f;
    EnergyFirstTimeDelay = 1.0f;
    // Economy limits
    DefaultPowerUpQty = 1;
    // At one credit every MinutesBetweenLives, going from 0 to the full 5 takes 5 * 30 = 150
    // minutes.
    MaxCreditQty = 5;
    MinutesBetweenLives = 30;
    // Stored-settings keys of the inventory and the settings; per-item keys append a decimal number
    CoinsKey = "CoinAmmount";
    // Saved data is filed under these texts, so their spelling is part of the save format:
    // correcting the double m in CoinAmmount above would leave existing coins behind.
    ScoresKey = "Score";
    // Used as a per-item prefix, this gives PowerUp3 for item 3. The number follows without a
    // separator, so another key must not consist of a prefix followed by digits.
    PowerUpKey = "PowerUp";
    MaxQuantityUpgradeKey = "MQtyUpg";
    MaxDurationUpgradeKey = "MDurUpg";
    MaxHealRepairUpgradeKey = "MRepUpg";
    SlotEquipmentKey = "Slot";
    NumerOfSlotsKey = "NumSlots";
    // Three separate keys cover base levels 2 to 4, matching MaxBaseUpgradeLevel at 4; a fifth
    // level would need a key of its own.
    IsBaseLevelTwo = "BLvl2";
    IsBaseLevelThree = "BLvl3";
    IsBaseLevelFour = "BLvl4";
    CreditsKey = "Credits";
    BaseUpgradeKey = "BUpgLvl";
    CredRefTimestamp = "CredRefTS";
    CameraShakeState = "CShake";
    KickstarterClickedPopup = "KSPopUp";
    // Upgrade limits
    BallMaxQtyUpgradeMaxLevel = 5;
    BallDurationUpgradeMaxLevel = 5;
    DefaultUpgradeMaxLevel = 5;
    HealBallUpgradeMaxLevel = 5;
    MaxBaseUpgradeLevel = 4;
    // Colours
    IceBlinkColor = engine::Color::Blue() * 0.6f;
    MissileBlinkColor = engine::Color::Magenta() * 0.8f;
    // These fractions are 255, 235 and 4 divided by 255.
    StarBlinkColor = engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    BaseDamageColor = engine::Color::Red();
    SonicBallBlinkColor = engine::Color(0.3f, 0.4f, 1.0f, 1.0f);
    FireBallBlinkColor = engine::Color(0.79f, 0.54f, 0.2f, 1.0f);
    RadarOriginalColor = engine::Color(0.22f, 1.0f, 0.49f, 1.0f);
    RadarActiveColor = engine::Color(0.74f, 1.0f, 0.83f, 1.0f);
    YellowCoinParticles = engine::Color(1.0f, 0.9f, 0.6f, 0.6f);
    RedCoinParticles = engine::Color(0.9f, 0.1f, 0.1f, 0.6f);
    // Transparent white rather than transparent black, so a blend from here to opaque white
    // changes only the alpha and passes through no grey.
    WhiteClearColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // Power-up probabilities (read by nothing)
    MultiBallProbability = 0;
    FireBallProbability = 4;
    IceBallProbability = 4;
    SonicBallProbability = 4;
    // Score multiplier
    ScoreMultiplierLogarithmicBase = 2;
    // ScoreMultiplierLogarithmicBase, set just above, has to stay greater than 1, since a
    // logarithm to base 1 is undefined. With base 2 the result grows by one for each doubling: 8
    // gives 3 and 16 gives 4.
    ScoreMultiplierDuration = 7.5f;
    // Points and coin values
    BaseEnemyScore = 500;
    FreezeEnemyScore = 200;
    SplatterScore = 200;
    InteractiveBlockScore = 200;
    StarScore = 1000;
    MissileScore = 500;
    SpitScore = 100;
    BumperScore = 100;
    InteractableGroupScore = 2000;
    SlingshotScore = 100;
    SwitchScore = 100;
    SwitchGroupScore = 500;
    CoinScore = 100;
    RampScore = 1000;
    BaseCoinValue = 1;
    // Ten times BaseCoinValue, but written as its own number, so it does not follow a change to
    // the base value.
    RedCoinValue = 10;
    // Scales, forces and ball physics
    BoardScale = 13.5f;
    MapObjectsScale = 0.018f;
    MaxBallLauncherForce = 100.0f;
    TiltForce = engine::Vector3(25.0f, 35.0f, 0.0f);
    BallForceMagnitude = 10.0f;
    SonicBallForceMagnitude = 1.0f;
    ProjectileForceMagnitude = 10.0f;
    BallVelocityAtMaxForce = 30.0f;
    MinBallForceScale = 0.35f;
    InteractiveBlockForce = 1.0f;
    InteractiveRandomRange = 3.0f;
    InteractiveBlockMaxUpwardsForce = 15.0f;
    // The sign is part of the value: the two limits describe a vertical range from -20 to 15 that
    // reaches further down than up, and code that negates this one again would turn the lower
    // limit into an upper one.
    InteractiveBlockMaxDownwardsForce = -20.0f;
    InteractiveBlockForceDirectionVector = engine::Vector3(15.0f, 30.0f, 0.0f);
    IceBlockForceDirectionVector = engine::Vector3(1.0f, 1.0f, 0.0f);
    BallGridForce = 0.3f;
    StarGridForce = 1.0f;
    // Gives 1.6 on all three axes. The product is taken once, here, so a later change to
    // VECTOR_ONE does not reach BallScale.
    BallScale = VECTOR_ONE * 1.6f;
    BallGravity = 1.9f;
    BallMass = 2.2f;
    BallSpinControl = 2.5f;
    SpeedMagnitudeForTrails = 15.0f;
    // Power-up durations, in seconds
    BaseFireBallDuration = 15.0f;
    BaseSonicBallDuration = 15.0f;
    BaseFreezeDuration = 15.0f;
    BaseSaverBallDuration = 15.0f;
    RainbowBallDuration = 60;
    RainbowBallPitchIncrease = 0.2f;
    // If each level adds one step, five levels of 5 seconds on a base of 15 give 40 seconds.
    FireBallDurationUpgradePerLevel = 5.0f;
    SonicBallDurationUpgradePerLevel = 5.0f;
    FreezeBallDurationUpgradePerLevel = 5.0f;
    // Twice the step of the other balls, so five levels bring this one from 15 to 65 seconds under
    // the same sum.
    SaverBallDurationUpgradePerLevel = 10.0f;
    TimerBallSeconds = 30;
    // Ball speed
    MaxSpeedDelta = 1.2f;
    BallSpeedLimit = 55.0f;
    BallAccelerationLimit = 1.2f;
    BallSpinTextureOffset = 0.15f;
    // Corresponds to about 66.7 steps a second. A frame at 60 frames a second lasts 0.0167
    // seconds, or 1.11 times this target. It has to stay above 0 wherever a frame time is divided
    // by it.
    DeltaTimeTarget = 0.015f;
    // Flipper physics
    AngleAtTop = -15.0f;
    AngleAtTip = 75.0f;
    FlipperDefaultForce = engine::Vector3(1.0f, 1.4f, 0.0f);
    ForceDampeningAtTop = engine::Vector3(0.9f, 0.7f, 0.0f);
    FlipperForce = 500.0f;
    FlipperImpulse = 200.0f;
    MaxHorizontalFlipperForceFactor = 0.4f;
    FlipUpActivationDelay = 0.05f;
    FlipDownActivationDelay = 0.0f;
    FlipUpDelay = 0.0f;
    FlipDownDelay = 0.1f;
    MaxAllowedBounceVelocityY = 20.0f;
    MaxAllowedBounceVelocityX = 5.0f;
    FlipperUpBounceMinForce = 7.0f;
    FlipperDownBounceMinForce = 5.0f;
    FlipperBounceForceBase = 3.5f;
    // Built afresh on each reset: the assignment destroys the old rows, so a pointer or iterator
    // to a FlipperSetting must not be kept across ResetStatics.
    FlipperSettings = BuildFlipperSettings();
    RotationOffsets = BuildRotationOffsets();
    // Rolling sound and flipper mass
    OffsetRollingMagicNumber = 0.15f;
    SpeedForMaxRollingSound = 6.0f;
    MinRollingSoundVolume = 0.3f;
    MaxRollingSoundVolume = 0.8f;
    FlipperMass = 15.0f;
    // Bumpers, slingshots and the mini plunger
    SlingshotForceVector = engine::Vector3(60.0f, 12.0f, 0.0f);
    BumperForceVector = engine::Vector3(40.0f, 40.0f, 0.0f);
    BumperForceRandomRange = 3.0f;
    MiniPlungerForce = 90.0f;
    // Splatter
    MinSplatterScale = 0.55f;
    MaxSplatterScale = 0.75f;
    MinSplatterForce = 0.0f;
    MaxSplatterForce = 30.0f;
    LaserSplatFadeDuration = 3.0f;
    SplatterStayDuration = 10.0f;
    SplatterFadeIn = 0.4f;
    MinSplatterRange = 0.8f;
    MaxSplatterRange = 1.2f;
    MinSplatterAngle = 0.0f;
    MaxSplatterAngle = 360.0f;
    FadeInInitialScale = 0.0f;
    // Both intensity limits are 1.0, so a draw between them gives 1.0 each time; variation appears
    // only once the two differ.
    MinColorIntensity = 1.0f;
    MaxColorIntensity = 1.0f;
    MaxAlpha = 0.85f;
    // Camera-shake preset names
    LargeImpactShake = "LargeImpact";
    // These names are plain text to the compiler, so a misspelling still builds and can show up
    // only when the shake is requested. A preset that is renamed has to be renamed here too.
    SmallImpactShake = "SmallImpact";
    FlipperLeftShake = "FlipperLeft";
    FlipperRightShake = "FlipperRight";
    PlayerProjectileShake = "PlayerProjectile";
    BumperHitShake = "BumperHit";
    UpShake = "UpShake";
    StartBonusLevelShake = "StartBonusLevel";
    KillCamShake = "KillCamShake";
    StoryScareCamShake = "StoryScare";
    // Shooting targets
    InitialNumberOfTargets = 14;
    // Starting at 14 and adding 7 per level gives 14, 21 and 28, so the cap of 28 is reached after
    // two steps; raising the start or the step without the cap only reaches it sooner.
    TargetsPerLevel = 7;
    MaxNumberOfTargets = 28;
    // Camera sizes
    SecondFloorOrthoSize = 18.5f;
    // Visible height grows in proportion to orthographic size, so 36 shows 2.25 times the height
    // of the 16 used for the bottom floor.
    MultiBallOrthoSize = 36.0f;
    BottomFloorOrthoSize = 16.0f;
    // Mission and dialog settings
    EnergyBallCompletionPercentage = 0.4f;
    // EnergyBallCompletionPercentage, just above, is a fraction and not a number out of 100: 0.4
    // of 50 is 20. The font sizes here run from smallest to largest.
    ExtraSmallDialogFontSize = 25;
    SmallDialogFontSize = 30;
    MediumDialogFontSize = 40;
    LargeDialogFontSize = 45;
    // Deformation (read by nothing)
    MaxDeformationDelta = 0.4f;
    DeformationDuration = 0.5f;
    // Tables
    OffsetMatrix = std::vector<std::vector<engine::Vector2>>(kOffsetMatrixSize);
    // Seven entries, indexes 0 to 6, of which only the first three are non-zero: -20, 52 and 100.
    // Code that indexes this vector has to stay inside that range, since operator[] does not check
    // it. OffsetMatrix above has rows with no columns at this point, so reading a cell before
    // InitOffsetMatrix would go past the end of an empty vector.
    MaxYBounds = {-20.0f, 52.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // Pooled template names
    MainPoolName = "PoolManager";
    // The texts, not the member names, identify the templates, and some differ: BlockLifeBase
    // holds BlockLife, WormPrefab holds WormBoss and InteractableLightsActivate holds
    // InteractableLightsCollected. Search by the text when tracing a template, and change both
    // ends together when renaming one.
    BallExplosionAnimation = "BallExplosion";
    BaseExplosion = "BaseExplosion";
    BasePieces = "BasePieces";
    BaseShortCircuit = "BaseShortCircuit";
    BlockLifeBase = "BlockLife";
    IceBlockPrefab = "BlockLifeIce";
    IceBlockMelt = "IceBlockMelt";
    BurnPrefab = "Burn";
    CoinAppearanceParticles = "CoinAppearSparkles";
    CoinPrefab = "CoinBase";
    EnergyBallPrefab = "EnergyBall";
    RedCoinPrefab = "CoinRed";
    FireBallTransformation = "FireBallTransformation";
    CoinCollectParticles = "GrabCoinSparkles";
    FlyingCoinParticles = "FlyingCoinEffect";
    GrabStarEffect = "GrabStarEffect";
    ImpactSparklesLarge = "ImpactSparklesLarge";
    ImpactSparklesLargeRainbow = "ImpactSparklesLargeRainbow";
    ImpactSparklesMediumRainbow = "ImpactSparklesMediumRainbow";
    ImpactSparklesSmallRainbow = "ImpactSparklesSmallRainbow";
    ImpactSparklesMedium = "ImpactSparklesMedium";
    ImpactSparklesSmall = "ImpactSparklesSmall";
    LaserImpactSparkleGreen = "LaserImpactSparkleGreen";
    LaserImpactSparkleRed = "LaserImpactSparkleRed";
    LaserImpactSparkleYellow = "LaserImpactSparkleYellow";
    LaserImpactSparkleBlue = "LaserImpactSparkleBlue";
    LaserImpactSparkleRainbow = "LaserImpactSparkleRainbow";
    InteractableLightsActivate = "InteractableLightsCollected";
    MultiplierRootPrefab = "MultiplierRoot";
    NormalBallVsEnemy = "NormalBallVsEnemyHit";
    RockHitEffect = "RockHitEffect";
    RockHitSplatter = "RockHitSplatter";
    ScoreRootPrefab = "ScoreRoot";
    SpitExplosionParticles = "SpitExplosionParticles";
    BossBlueParticles = "BossBlueExplosionParticles";
    BossOrangeParticles = "BossOrangeExplosionParticles";
    SpitParticles = "SpitParticles";
    SpitShot = "SpitShot";
    SplatterPrefab = "SplatterPrefab";
    StarCollectParticle = "StarCollectParticle";
    StarExplosionParticles = "StarExplosionParticles";
    TargetLockPrefab = "TargetLock";
    BoxPrefab = "BoxRoot";
    WormPrefab = "WormBoss";
    RainbowTransformPrefab = "RainbowTransformation";
    // Points target
    PointTarget = 500000;
    // Mission statistics keys (stored-settings keys)
    CollectEnergy = "CEnergy";
    // Some of these short keys differ only in their first letter: CStars belongs to CollectStars
    // and TStars to TotalStars. Each has to stay unique, or two statistics would overwrite one
    // another in the store.
    HitTargets = "HTargets";
    ActivateMultiball = "AMulti";
    CollectStars = "CStars";
    GetPoints = "GPoints";
    ActivateLetters = "ALetters";
    DefeatWorm = "DWorm";
    ClearTheater = "CTheater";
    SecretMission = "SMission";
    TotalStars = "TStars";
    TotalTargets = "TTargets";
    TotalPoints = "TPoints";
    TotalSeats = "TSeats";
    TotalBoxes = "TBoxes";
    TotalEnergy = "TEnergy";
    MaxScore = "MaxScore";
    MaxScoreWithoutContinues = "MaxScoreNoCont";
    // The text is spelled MSCore with a capital C, unlike MaxScoreNoCont above. As a stored key it
    // has to be kept exactly, or flags already saved would no longer be found.
    MaxScoreWithoutContinuesIsDirty = "MSCoreNoContDirty";
    // Mission rewards (points)
    CollectEnergyReward = 5000;
    HitTargetsReward = 5000;
    MultiballReward = 5000;
    StarsReward = 10000;
    GetPointsReward = 20000;
    LettersReward = 10000;
    WormReward = 10000;
    SecretMissionReward = 25000;
    TheatreReward = 15000;
    // Leaderboard service
    ApiEndpoint = "https://leaderboards.example.com/orvane/Leaderboards/";
    // ApiEndpoint ends with a slash and the method names start without one, so joining the two as
    // plain text gives a well-formed path; a leading slash here would double it.
    ApiLoginMethod = "Login";
    ApiRetrieveScoresMethod = "RetrieveScores";
    ApiPostScoreMethod = "PostScore";
    ApiGetRankMethod = "GetRank";
    // The three period boards are PostScoreLeaderboardName plus _all, _month or _week. The names
    // are written out in full and not assembled, so a change to the common part has to be made in
    // all four places.
    AllTimeLeaderboardName = "orv_generalHSKSNOContinues_all";
    MonthlyLeaderboardName = "orv_generalHSKSNOContinues_month";
    WeeklyLeaderboardName = "orv_generalHSKSNOContinues_week";
    PlayerNameKey = "PName";
    PlayerIdKey = "PId";
    PlayerTokenKey = "PToken";
    PendingScoreKey = "SScores";
    HashPendingScoreKey = "HScores";
    AllTimeScoreKey = "ATimeS";
    AllTimeRankKey = "ATimeR";
    MonthlyScoreKey = "MonthS";
    MonthlyRankKey = "MonthR";
    WeeklyScoreKey = "WeeklyS";
    WeeklyRankKey = "WeeklyR";
    PostScoreLeaderboardName = "orv_generalHSKSNOContinues";
    // Fixed text and not detected from the device, so it reads android on whatever platform the
    // code is built for.
    APIPlatform = "android";
    // Missions and progression
    ValidMissionTypes = {BadgeType::ActivateLetters, BadgeType::ActivateMultiball, BadgeType::ClearTheater,
                         BadgeType::CollectEnergy,   BadgeType::CollectStars,      BadgeType::HitTargets};
    // The requirements rise strictly from entry to entry. Compared against a total of 8, the
    // entries 1, 3 and 7 are met and 15 is not, which makes three levels reached. Keep the order
    // rising, or a search that stops at the first unmet entry would end too early.
    BadgeReqPerLevel = {1, 3, 7, 15, 25};
    // Six mission types are listed in ValidMissionTypes. Barring the last three from a new draw
    // leaves three to choose from; at 6 or more nothing would be left, so this has to stay below
    // the size of that list.
    MaxNonRepeatOffest = 3;
    // With MaxLevel at 100, the levels divide evenly into 100 / 20 = 5 ranks.
    LevelsPerRank = 20;
    MaxLevel = 100;
    // Compounded per level on XPBase, this gives 5000, 5250 and 5512.5 for the first three levels,
    // so results need rounding before they are used as whole points. A factor of 1 would make the
    // levels cost the same.
    XPFactor = 1.05f;
    XPBase = 5000;
    BadgeLevelSuffix = "LVL";
    // Five minutes. As an int it splits exactly into minutes and seconds with / 60 and % 60.
    MissionDurationInSeconds = 300;
    ScoreTallyAnimationBaseLength = 1.5f;
}

namespace {
// The members are defined above in this same file, so they exist before this
// runs, whatever order the other files start up in.
[[maybe_unused]] const bool kTableInitialised = (GlobalDeclarations::ResetStatics(), true);
}  // namespace

// Gives the enumerator's own name as text for the thirteen results listed, and the decimal number
// for a value outside them. The strings are separate copies of the names, so renaming an
// enumerator does not update its text.
std::string GlobalDeclarations::PurchaseResultName(PurchaseResult result) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // this switch when a new result is added.
    switch (result) {
    case PurchaseResult::Cancelled: return "Cancelled";
    case PurchaseResult::Success: return "Success";
    case PurchaseResult::SuccessShow: return "SuccessShow";
    case PurchaseResult::NotEnoughCoins: return "NotEnoughCoins";
    case PurchaseResult::ItemFull: return "ItemFull";
    // The purchase result, unrelated to the integer setting MaxLevel; the qualification keeps them
    // apart.
    case PurchaseResult::MaxLevel: return "MaxLevel";
    case PurchaseResult::RewardDuplicated: return "RewardDuplicated";
    case PurchaseResult::ExtraBallAwarded: return "ExtraBallAwarded";
    case PurchaseResult::CreditsRefillVideo: return "CreditsRefillVideo";
    case PurchaseResult::CreditsRefillSocial: return "CreditsRefillSocial";
    case PurchaseResult::VideoSkipped: return "VideoSkipped";
    case PurchaseResult::VideoFailedToLoad: return "VideoFailedToLoad";
    case PurchaseResult::KickstarterCampaign: return "KickstarterCampaign";
    }
    // Reached when the value matches none of the cases, for example one cast from a stored number:
    // 99 comes back as the text 99 instead of an empty string.
    return std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace orvane
