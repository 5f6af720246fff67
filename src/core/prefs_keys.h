#pragma once
// Every key the game keeps in the persistent store, in one place.
namespace keys {
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* levelCleared = "levelCleared";
inline constexpr const char* isSoundEnabled = "isSoundEnabled";
inline constexpr const char* isHapticEnabled = "isHapticEnabled";
inline constexpr const char* PlayedLevels = "PlayedLevels";
inline constexpr const char* RateUsShown = "RateUsShown";
inline constexpr const char* PolicyCheck = "PolicyCheck";
inline constexpr const char* ABTestFreeFlowBRecieved = "ABTestFreeFlowBRecieved";
inline constexpr const char* useNoNetPrefs = "useNoNetPrefs";
inline constexpr const char* ShowInterstitialCounter = "ShowInterstitialCounter";
}  // namespace keys
