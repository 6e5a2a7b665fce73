#pragma once
// The game-wide table: tuning numbers, durations, forces, points, stored-settings
// key names, pooled template names, camera-shake presets, mission counter keys
// and rewards, leaderboard and advertisement settings, and the enumerations
// every subsystem shares. Beside them, the fixed lists the content defines and
// the code names: tags, physics layers, sorting layers and scenes.
//
// Every member is a class-wide, writable variable. They are all defined and
// given their values in GlobalDeclarations.cpp, in declaration order, so
// nothing depends on the order in which translation units start up. Tests put
// the table back with ResetStatics().

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/FlipperSetting.h"

namespace orvane {

class GlobalDeclarations {
public:
    GlobalDeclarations() = delete;

    // Which rewarded-video service the game asks.
    enum class AdNetworks : std::int32_t { MobileAds = 0, OtherAds = 1, EngineAds = 2, MobileAndEngineAds = 3 };
    // Mission kinds; key the badges, the mission statistics and the score bonuses.
    enum class BadgeType : std::int32_t {
        CollectEnergy = 0, HitTargets = 1, ActivateMultiball = 2, CollectStars = 3, GetPoints = 4,
        ActivateLetters = 5, DefeatWorm = 6, ClearTheater = 7, SecretMission = 8, None = 9
    };
    // Base-board templates a level may choose.
    enum class BaseBoardNames : std::int32_t { BoardBase = 0, OrvaneBase = 1 };
    // Colours of block shards.
    enum class BlockShardsColor : std::int32_t { Red = 0, Yellow = 1, Green = 2, Blue = 3 };
    // Kind of a bonus level.
    enum class BonusLevelType : std::int32_t { CoinShower = 0 };
    // What the board's confirm panel does when confirmed.
    enum class CancelConfirmType : std::int32_t { LoadMenu = 0, ReloadScene = 1 };
    // How an enemy dies.
    enum class DeathType : std::int32_t {
        NormalDeath = 0, DeathByFire = 1, Kamikaze = 2, DeathByIce = 3, StarParticle = 4, EndLevel = 5
    };
    // Enemy category.
    enum class EnemyCategory : std::int32_t { BasicInvader = 0, Asteroid = 1 };
    // Kind of an enemy shot.
    enum class EnemyProjectileType : std::int32_t { Laser = 0, Bomb = 1 };
    // Horizontal direction of movers and of a ball dampener.
    enum class HorizontalDirection : std::int32_t { Left = -1, Right = 1 };
    // Colour kind of an enemy (the ball keeps one too).
    enum class InvaderType : std::int32_t {
        Other = 0, Blue = 1, DarkBlue = 2, LightBlue = 3, Pink = 4, Green = 5, Yellow = 6, LightPink = 7, Violet = 8
    };
    // Leaderboard period.
    enum class LeaderboardType : std::int32_t { Alltime = 0, Monthly = 1, Weekly = 2 };
    // Level-board templates a level may choose.
    enum class LevelBoardNames : std::int32_t {
        LevelBoard1 = 0, LevelBoardWithRainbowRoad = 1, SpaceEnselBoard = 2, LevelBoard1WithMetalRails = 3,
        LevelBoardFishile = 4, LevelBoardSymmetricalAsteroid = 5, LevelBoard1Symmetrical = 6,
        LevelBoardDoubleArches = 7, OrvaneBoard = 8
    };
    // Scene of a level of the levels map.
    enum class LevelSceneNames : std::int32_t { Chapter1BaseBoard = 0 };
    // Level objectives.
    enum class MissionType : std::int32_t {
        Default = 0, CollectAllCoins = 1, MakeXPoints = 2, KillRemainingEnemies = 3, DefeatBoss = 4,
        DefeatPinkEnemies = 5
    };
    // Player ranks in rising order.
    enum class PlayerRanks : std::int32_t {
        Recruit = 0, Ensel = 1, Lieutenant = 2, Colonel = 3, Captain = 4, Admiral = 5
    };
    // Kind of the generic pop-up panel.
    enum class PopUpType : std::int32_t { StartLevel = 0, LevelWon = 1, LevelLost = 2 };
    // Ball kinds and power-ups.
    enum class PowerUps : std::int32_t {
        NormalBall = 0, FireBall = 1, IceBall = 2, SonicBall = 3, SaverBall = 4, ElectricBall = 5, HealBall = 6,
        RockBall = 7, MetalBall = 8
    };
    // Outcome of a coin-store item or a reward, shown by the result dialog.
    // Cancelled (a purchase given up before it was made) takes 1, a value no
    // other outcome uses; 0 stays unused so a zeroed value means nothing.
    enum class PurchaseResult : std::int32_t {
        Cancelled = 1, Success = 2, SuccessShow = 3, NotEnoughCoins = 4, ItemFull = 5, MaxLevel = 6, RewardDuplicated = 7,
        ExtraBallAwarded = 8, CreditsRefillVideo = 10, CreditsRefillSocial = 11, VideoSkipped = 13,
        VideoFailedToLoad = 14, KickstarterCampaign = 15
    };
    // Kind of a coin-store item.
    enum class PurchaseType : std::int32_t {
        PowerUpRefill = 3, QuantityUpgrade = 4, DurationUpgrade = 5, HealBallRepariUpgrade = 6, BaseUpgradeLevel2 = 7,
        BaseUpgradeLevel3 = 8, BaseUpgradeLevel4 = 9, SecondSlot = 10, ThirdSlot = 11, RefillCredits = 12, Other = 16
    };
    // State of the game flow controller.
    enum class STATE : std::int32_t { Menu = 0, Game = 1, GameOver = 2 };
    // State of a leaderboard request.
    enum class ServiceStatus : std::int32_t { NotLoaded = 0, Loading = 1, Ready = 2, Error = 3 };
    // Frame colour of a store item.
    enum class StoreFramesIndexColors : std::int32_t { None = 0, Red = 1, Yellow = 2, Green = 3, Blue = 4 };
    // Vertical direction of an up-and-down mover.
    enum class VerticalDirection : std::int32_t { Up = -1, Down = 1 };
    // How a level is won.
    enum class VictoryType : std::int32_t { KillAll = 0, KillAmmount = 1, BonusTime = 2, Missions = 3 };


    // ---- Basic vectors.
    static engine::Vector3 VECTOR_ONE;
    static engine::Vector3 VECTOR_ZERO;
    static engine::Vector3 VECTOR_RIGHT;
    static engine::Vector3 VECTOR_DOWN;
    static engine::Vector3 VECTOR_UP;
    static engine::Vector3 VECTOR_LEFT;
    static engine::Quaternion QUATERNION_IDENTITY;

    // ---- Rewarded-video advertising. GameId and AdUnitId are deployment values;
    // the video timing members are read by nothing.
    static AdNetworks SelectedAdNetwork;
    static std::string RewardedVideoPlacementId;
    static std::string GameId;
    static std::string AdUnitId;
    static std::string LastVideoSeenTimestamp;
    static int MinTimeBetweenVideos;
    static int MaxTimeBetweenVideos;

    // ---- Pages opened outside the game (deployment values).
    static std::string KickstarterURL;
    static std::string RegisterUrl;
    static std::string VantorFacebookPageId;
    static std::string RozadiroFacebookPageId;

    // ---- Resource folders and the default scene.
    static std::string BoardBaseFolder;
    static std::string LevelResourcesFolder;
    static std::string BoardResourcesFolder;
    static std::string DefaultScene;

    // ---- Tutorial flags (stored-settings keys; 1 = done).
    static std::string Tutorial1_ControlsComplete;
    static std::string Tutorial2_MissionSelectionComplete;
    static std::string Tutorial3_PowerUpUsage;
    static std::string Tutorial4_MissionExplainComplete;
    static std::string Tutorial5_HealBallUsage;
    static std::string Tutorial6_PowerUpEquip;
    static std::string Tutorial_FireRobotHostage;
    static std::string Tutorial_FireBall;
    static std::string Tutorial_AlienQueen;
    static std::string Tutorial_DeploySaverBall;
    static std::string Story_FireRobotThanks;

    // ---- Tutorial levels.
    static int ControlsTutorialLevel;
    static int PowerUpTutoriallevel;
    static int MissionExplainTutorialLevel;
    static int HealBallTutorialLevel;
    static int FireRobotThanksLevel;

    // ---- Enemy tuning.
    static float DirectionChangeCooldownTime;
    static float EnemyMass;
    static engine::Vector3 EnemyScale;
    static engine::Vector3 JellyEnemyScale;
    static float EnemyForce;
    static engine::Vector3 PunchAmmount;
    static engine::Vector3 GlowScale;
    static float PunchDuration;
    static float DeathGlowDuration;
    static int EnemySplatterAmount;
    static float DeathAnimationBounceOffset;
    static int EnemySpriteOrder;
    static int EnemyEntranceSortOrder;
    static float EnemyGravity;
    static float EnemyEntranceSpeed;
    static float MinimumTimeToMove;

    // ---- Play, base and board.
    static int LevelsPerChapter;
    static float CameraBottomCoordinate;
    static int BaseMaxLife;
    static float BallCollisionEffectForce;
    static int InitialBaseDurability;
    static int MaxForcesOnGrid;
    static int EnemyUpdateFrequency;
    static int GridUpdateFrequency;
    static int FirstShootingLevel;
    static int FirstLevelWithStars;
    static float MainMusicBaseVolume;
    static int InitialNumberOfBalls;

    // ---- Sort orders.
    static int FlipperSpriteOrder;
    static int CoinTowardsUIOrder;
    static int BallSpriteOrder;

    // ---- Strengths and enemy shots.
    static int StarStrength;
    static int MissileStrength;
    static int MaxMissileStrength;
    static int EnemyShotLife;
    static engine::Vector3 EnemyProjectileForceVector;
    static float ShootingForce;

    // ---- Energy spawning (read by nothing).
    static float EnergySpawnForce;
    static int EnergySpawnBaseQuantity;
    static int DefaultEnergyGranted;

    // ---- Durations and delays, in seconds.
    static float KillCameraTimeScale;
    static float KillCameraDuration;
    static float KillCameraEaseOutDuration;
    static float BreakoutBumperMovementPerFrame;
    static float EnemyActivationDelay;
    static float CameraBlinkDuration;
    static float GameOverDuration;
    static float MenuEntranceDuration;
    static float MenuExitDuration;
    static float StarParticleExplosionDuration;
    static float MiniFishileExplosionDuration;
    static float PlayerProjectilePathDuration;
    static float FreezeCountdown;
    static float TiltReadyTime;
    static float FirstBallSpawnDelay;
    static float BallSpawnDelay;
    static float TargetLockTime;
    static float EnergyFreeFallTime;
    static float EnergyToUIDelayTime;
    static float CoinTowardsUIDuration;
    static float MinCoinDistance;
    static float MaxCoinDistance;
    static float MinEnemyVoiceDelay;
    static float MaxEnemyVoiceDelay;
    static float LetterDelay;
    static float WordDelay;
    static float MapPathDelay;
    static float MapPathDuration;
    static float ThreadSleepDelta;
    static float EnergyFirstTimeDelay;

    // ---- Economy limits.
    static int DefaultPowerUpQty;
    static int MaxCreditQty;
    static int MinutesBetweenLives;

    // ---- Stored-settings keys of the inventory and the settings; per-item keys append a decimal number.
    static std::string CoinsKey;
    static std::string ScoresKey;
    static std::string PowerUpKey;
    static std::string MaxQuantityUpgradeKey;
    static std::string MaxDurationUpgradeKey;
    static std::string MaxHealRepairUpgradeKey;
    static std::string SlotEquipmentKey;
    static std::string NumerOfSlotsKey;
    static std::string IsBaseLevelTwo;
    static std::string IsBaseLevelThree;
    static std::string IsBaseLevelFour;
    static std::string CreditsKey;
    static std::string BaseUpgradeKey;
    static std::string CredRefTimestamp;
    static std::string CameraShakeState;
    static std::string KickstarterClickedPopup;

    // ---- Upgrade limits.
    static int BallMaxQtyUpgradeMaxLevel;
    static int BallDurationUpgradeMaxLevel;
    static int DefaultUpgradeMaxLevel;
    static int HealBallUpgradeMaxLevel;
    static int MaxBaseUpgradeLevel;

    // ---- Colours.
    static engine::Color IceBlinkColor;
    static engine::Color MissileBlinkColor;
    static engine::Color StarBlinkColor;
    static engine::Color BaseDamageColor;
    static engine::Color SonicBallBlinkColor;
    static engine::Color FireBallBlinkColor;
    static engine::Color RadarOriginalColor;
    static engine::Color RadarActiveColor;
    static engine::Color YellowCoinParticles;
    static engine::Color RedCoinParticles;
    static engine::Color WhiteClearColor;

    // ---- Power-up probabilities (read by nothing).
    static int MultiBallProbability;
    static int FireBallProbability;
    static int IceBallProbability;
    static int SonicBallProbability;

    // ---- Score multiplier.
    static int ScoreMultiplierLogarithmicBase;
    static float ScoreMultiplierDuration;

    // ---- Points and coin values.
    static int BaseEnemyScore;
    static int FreezeEnemyScore;
    static int SplatterScore;
    static int InteractiveBlockScore;
    static int StarScore;
    static int MissileScore;
    static int SpitScore;
    static int BumperScore;
    static int InteractableGroupScore;
    static int SlingshotScore;
    static int SwitchScore;
    static int SwitchGroupScore;
    static int CoinScore;
    static int RampScore;
    static int BaseCoinValue;
    static int RedCoinValue;

    // ---- Scales, forces and ball physics.
    static float BoardScale;
    static float MapObjectsScale;
    static float MaxBallLauncherForce;
    static engine::Vector3 TiltForce;
    static float BallForceMagnitude;
    static float SonicBallForceMagnitude;
    static float ProjectileForceMagnitude;
    static float BallVelocityAtMaxForce;
    static float MinBallForceScale;
    static float InteractiveBlockForce;
    static float InteractiveRandomRange;
    static float InteractiveBlockMaxUpwardsForce;
    static float InteractiveBlockMaxDownwardsForce;
    static engine::Vector3 InteractiveBlockForceDirectionVector;
    static engine::Vector3 IceBlockForceDirectionVector;
    static float BallGridForce;
    static float StarGridForce;
    static engine::Vector3 BallScale;
    static float BallGravity;
    static float BallMass;
    static float BallSpinControl;
    static float SpeedMagnitudeForTrails;

    // ---- Power-up durations, in seconds.
    static float BaseFireBallDuration;
    static float BaseSonicBallDuration;
    static float BaseFreezeDuration;
    static float BaseSaverBallDuration;
    static int RainbowBallDuration;
    static float RainbowBallPitchIncrease;
    static float FireBallDurationUpgradePerLevel;
    static float SonicBallDurationUpgradePerLevel;
    static float FreezeBallDurationUpgradePerLevel;
    static float SaverBallDurationUpgradePerLevel;
    static int TimerBallSeconds;

    // ---- Ball speed.
    static float MaxSpeedDelta;
    static float BallSpeedLimit;
    static float BallAccelerationLimit;
    static float BallSpinTextureOffset;
    static float DeltaTimeTarget;

    // ---- Flipper physics.
    static float AngleAtTop;
    static float AngleAtTip;
    static engine::Vector3 FlipperDefaultForce;
    static engine::Vector3 ForceDampeningAtTop;
    static float FlipperForce;
    static float FlipperImpulse;
    static float MaxHorizontalFlipperForceFactor;
    static float FlipUpActivationDelay;
    static float FlipDownActivationDelay;
    static float FlipUpDelay;
    static float FlipDownDelay;
    static float MaxAllowedBounceVelocityY;
    static float MaxAllowedBounceVelocityX;
    static float FlipperUpBounceMinForce;
    static float FlipperDownBounceMinForce;
    static float FlipperBounceForceBase;
    static std::map<float, FlipperSetting> FlipperSettings;
    static std::map<float, float> RotationOffsets;

    // ---- Rolling sound and flipper mass.
    static float OffsetRollingMagicNumber;
    static float SpeedForMaxRollingSound;
    static float MinRollingSoundVolume;
    static float MaxRollingSoundVolume;
    static float FlipperMass;

    // ---- Bumpers, slingshots and the mini plunger.
    static engine::Vector3 SlingshotForceVector;
    static engine::Vector3 BumperForceVector;
    static float BumperForceRandomRange;
    static float MiniPlungerForce;

    // ---- Splatter.
    static float MinSplatterScale;
    static float MaxSplatterScale;
    static float MinSplatterForce;
    static float MaxSplatterForce;
    static float LaserSplatFadeDuration;
    static float SplatterStayDuration;
    static float SplatterFadeIn;
    static float MinSplatterRange;
    static float MaxSplatterRange;
    static float MinSplatterAngle;
    static float MaxSplatterAngle;
    static float FadeInInitialScale;
    static float MinColorIntensity;
    static float MaxColorIntensity;
    static float MaxAlpha;

    // ---- Camera-shake preset names.
    static std::string LargeImpactShake;
    static std::string SmallImpactShake;
    static std::string FlipperLeftShake;
    static std::string FlipperRightShake;
    static std::string PlayerProjectileShake;
    static std::string BumperHitShake;
    static std::string UpShake;
    static std::string StartBonusLevelShake;
    static std::string KillCamShake;
    static std::string StoryScareCamShake;

    // ---- Shooting targets.
    static int InitialNumberOfTargets;
    static int TargetsPerLevel;
    static int MaxNumberOfTargets;

    // ---- Camera sizes.
    static float SecondFloorOrthoSize;
    static float MultiBallOrthoSize;
    static float BottomFloorOrthoSize;

    // ---- Mission and dialog settings.
    static float EnergyBallCompletionPercentage;
    static int ExtraSmallDialogFontSize;
    static int SmallDialogFontSize;
    static int MediumDialogFontSize;
    static int LargeDialogFontSize;

    // ---- Deformation (read by nothing).
    static float MaxDeformationDelta;
    static float DeformationDuration;

    // ---- Tables.
    static std::vector<std::vector<engine::Vector2>> OffsetMatrix;
    static std::vector<float> MaxYBounds;

    // ---- Pooled template names.
    static std::string MainPoolName;
    static std::string BallExplosionAnimation;
    static std::string BaseExplosion;
    static std::string BasePieces;
    static std::string BaseShortCircuit;
    static std::string BlockLifeBase;
    static std::string IceBlockPrefab;
    static std::string IceBlockMelt;
    static std::string BurnPrefab;
    static std::string CoinAppearanceParticles;
    static std::string CoinPrefab;
    static std::string EnergyBallPrefab;
    static std::string RedCoinPrefab;
    static std::string FireBallTransformation;
    static std::string CoinCollectParticles;
    static std::string FlyingCoinParticles;
    static std::string GrabStarEffect;
    static std::string ImpactSparklesLarge;
    static std::string ImpactSparklesLargeRainbow;
    static std::string ImpactSparklesMediumRainbow;
    static std::string ImpactSparklesSmallRainbow;
    static std::string ImpactSparklesMedium;
    static std::string ImpactSparklesSmall;
    static std::string LaserImpactSparkleGreen;
    static std::string LaserImpactSparkleRed;
    static std::string LaserImpactSparkleYellow;
    static std::string LaserImpactSparkleBlue;
    static std::string LaserImpactSparkleRainbow;
    static std::string InteractableLightsActivate;
    static std::string MultiplierRootPrefab;
    static std::string NormalBallVsEnemy;
    static std::string RockHitEffect;
    static std::string RockHitSplatter;
    static std::string ScoreRootPrefab;
    static std::string SpitExplosionParticles;
    static std::string BossBlueParticles;
    static std::string BossOrangeParticles;
    static std::string SpitParticles;
    static std::string SpitShot;
    static std::string SplatterPrefab;
    static std::string StarCollectParticle;
    static std::string StarExplosionParticles;
    static std::string TargetLockPrefab;
    static std::string BoxPrefab;
    static std::string WormPrefab;
    static std::string RainbowTransformPrefab;

    // ---- Points target.
    static int PointTarget;

    // ---- Mission statistics keys (stored-settings keys).
    static std::string CollectEnergy;
    static std::string HitTargets;
    static std::string ActivateMultiball;
    static std::string CollectStars;
    static std::string GetPoints;
    static std::string ActivateLetters;
    static std::string DefeatWorm;
    static std::string ClearTheater;
    static std::string SecretMission;
    static std::string TotalStars;
    static std::string TotalTargets;
    static std::string TotalPoints;
    static std::string TotalSeats;
    static std::string TotalBoxes;
    static std::string TotalEnergy;
    static std::string MaxScore;
    static std::string MaxScoreWithoutContinues;
    static std::string MaxScoreWithoutContinuesIsDirty;

    // ---- Mission rewards (points).
    static int CollectEnergyReward;
    static int HitTargetsReward;
    static int MultiballReward;
    static int StarsReward;
    static int GetPointsReward;
    static int LettersReward;
    static int WormReward;
    static int SecretMissionReward;
    static int TheatreReward;

    // ---- Leaderboard service. The host of ApiEndpoint is a deployment value.
    static std::string ApiEndpoint;
    static std::string ApiLoginMethod;
    static std::string ApiRetrieveScoresMethod;
    static std::string ApiPostScoreMethod;
    static std::string ApiGetRankMethod;
    static std::string AllTimeLeaderboardName;
    static std::string MonthlyLeaderboardName;
    static std::string WeeklyLeaderboardName;
    static std::string PlayerNameKey;
    static std::string PlayerIdKey;
    static std::string PlayerTokenKey;
    static std::string PendingScoreKey;
    static std::string HashPendingScoreKey;
    static std::string AllTimeScoreKey;
    static std::string AllTimeRankKey;
    static std::string MonthlyScoreKey;
    static std::string MonthlyRankKey;
    static std::string WeeklyScoreKey;
    static std::string WeeklyRankKey;
    static std::string PostScoreLeaderboardName;
    static std::string APIPlatform;

    // ---- Missions and progression.
    static std::vector<BadgeType> ValidMissionTypes;
    static std::vector<int> BadgeReqPerLevel;
    static int MaxNonRepeatOffest;
    static int LevelsPerRank;
    static int MaxLevel;
    static float XPFactor;
    static int XPBase;
    static std::string BadgeLevelSuffix;
    static int MissionDurationInSeconds;
    static float ScoreTallyAnimationBaseLength;

    // Rebuilds the nine rows of OffsetMatrix with their fixed entries. The game
    // flow controller calls it each time a board wakes.
    static void InitOffsetMatrix();

    // Puts every member back to its initial value (OffsetMatrix back to nine
    // empty rows). Runs once at start-up; tests call it between cases.
    static void ResetStatics();

    // The member's name ("Success", "Cancelled", ...); a value outside the
    // enumeration gives its number.
    static std::string PurchaseResultName(PurchaseResult result);

    static constexpr int kOffsetMatrixSize = 9;

    // ---- Object tags the code tests by name.
    struct Tags {
        static constexpr std::string_view Ball = "BALL";
        static constexpr std::string_view DeadZone = "DEADZONE";
        static constexpr std::string_view Target = "TARGET";
        static constexpr std::string_view Bumper = "BUMPER";
        static constexpr std::string_view Flipper = "FLIPPER";
        static constexpr std::string_view Board = "BOARD";
        static constexpr std::string_view Boundary = "BOUNDARY";
        static constexpr std::string_view Invincible = "INVINCIBLE";
        static constexpr std::string_view Destructible = "DESTRUCTIBLE";
        static constexpr std::string_view Bomb = "BOMB";
        static constexpr std::string_view EnemyProjectile = "ENEMYPROJECTILE";
        static constexpr std::string_view Shadow = "SHADOW";
        static constexpr std::string_view BaseGameOver = "BASEGAMEOVER";
        static constexpr std::string_view SonicBall = "SONICBALL";
        static constexpr std::string_view Currency = "CURRENCY";
        static constexpr std::string_view Chapter = "Chapter";
    };
    // Every tag of the content's tag list: the tested ones, then those only
    // the content uses.
    static constexpr std::array<std::string_view, 33> AllTags = {
        "BALL", "DEADZONE", "TARGET", "BUMPER", "FLIPPER", "BOARD", "BOUNDARY", "INVINCIBLE", "DESTRUCTIBLE",
        "BOMB", "ENEMYPROJECTILE", "SHADOW", "BASEGAMEOVER", "SONICBALL", "CURRENCY", "Chapter",
        "RECYCLEBALLZONE", "STAR", "PEG", "HEAD", "INDESTRUCTIBLE", "HALO", "BASE", "KAMIKAZE", "FLIPPERBOX",
        "ORBIT", "BLACKHOLE", "ENERGY", "Bullet", "LASER", "Blob", "FxTemporaire", "tack"};

    // ---- Physics layers by number; 0 to 7 belong to the engine.
    struct Layers {
        static constexpr int Background = 8;
        static constexpr int SceneObjects = 9;
        static constexpr int SpecialBall = 10;
        static constexpr int Invader = 11;
        static constexpr int Ball = 12;
        static constexpr int Flipper = 13;
        static constexpr int Terrain = 14;
        static constexpr int Laser = 15;
        static constexpr int Bomb = 16;
        static constexpr int ExtraFlipper = 17;
        static constexpr int SecondFloor = 18;
        static constexpr int Invincible = 19;
        static constexpr int Grid = 20;
        static constexpr int SecondFloorBall = 21;
        static constexpr int Energy = 22;
        static constexpr int Bumper = 23;
        static constexpr int HigherFloor = 24;
        static constexpr int Ramp = 25;
        static constexpr int HigherFloorAvoid = 26;
        static constexpr int Death = 27;
        static constexpr int PreDeath = 28;
        static constexpr int Entering = 29;
        static constexpr int BallHit = 30;
        static constexpr int Obstacle = 31;
        // The layer's bit in a 32-bit mask (layer 31 is the sign bit); 0 for a
        // number outside 0..31.
        static constexpr std::uint32_t Mask(int layer) {
            return layer >= 0 && layer < 32 ? (std::uint32_t{1} << layer) : 0u;
        }
    };
    // The game's layer names, indexed by number - Layers::Background.
    static constexpr std::array<std::string_view, 24> LayerNames = {
        "Background", "SceneObjects", "SpecialBall", "Invader", "Ball", "Flipper", "Terrain", "Laser",
        "Bomb", "ExtraFlipper", "SecondFloor", "Invincible", "Grid", "SecondFloorBall", "Energy", "Bumper",
        "HigherFloor", "Ramp", "HigherFloorAvoid", "Death", "PreDeath", "Entering", "BallHit", "Obstacle"};

    // ---- Sorting layers, drawn from back to front in this order.
    struct SortingLayers {
        static constexpr std::string_view Background = "Background";
        static constexpr std::string_view BackgroundElements = "BackgroundElements";
        static constexpr std::string_view Cabin = "Cabin";
        static constexpr std::string_view DefaultMinus1 = "DefaultMinus1";
        static constexpr std::string_view Default = "Default";
        static constexpr std::string_view DefaultPlus1 = "DefaultPlus1";
        static constexpr std::string_view TrailLayer = "TrailLayer";
        static constexpr std::string_view BoardElements = "BoardElements";
        static constexpr std::string_view SecondFloor = "SecondFloor";
        static constexpr std::string_view Ball = "Ball";
        static constexpr std::string_view BoardInternalUI = "BoardInternalUI";
        static constexpr std::string_view BoardInternalUIPlus = "BoardInternalUIPlus";
        static constexpr std::string_view UI = "UI";
        static constexpr std::string_view UIPlus1 = "UIPlus1";
    };
    static constexpr std::array<std::string_view, 14> SortingLayerOrder = {
        "Background", "BackgroundElements", "Cabin", "DefaultMinus1", "Default", "DefaultPlus1", "TrailLayer",
        "BoardElements", "SecondFloor", "Ball", "BoardInternalUI", "BoardInternalUIPlus", "UI", "UIPlus1"};

    // ---- Scenes in build order: the index is the build index.
    struct Scenes {
        static constexpr std::string_view SplashScreen = "SplashScreen";
        static constexpr std::string_view SplashArt = "SplashArt";
        static constexpr std::string_view MainMenu = "MainMenu";
        static constexpr std::string_view OrvaneBoard = "OrvaneBoard";
    };
    static constexpr std::array<std::string_view, 4> SceneBuildOrder = {"SplashScreen", "SplashArt", "MainMenu",
                                                                        "OrvaneBoard"};
};

}  // namespace orvane
