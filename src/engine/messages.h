/*
 * Holds the wording of the design run as compile-time constants, so that code such as the mat
 * trials refers to a text by name instead of repeating it. The failure messages come first;
 * log_text then holds the progress lines, the labels, the lining names and the riprap verdicts.
 * The texts are output, so changing a character changes what a reader sees.
 */
#pragma once

#include <string_view>

namespace tessary {

// Every fixed text the design run shows or writes into the result log.

inline constexpr std::string_view kGrassAssumedMessage =
    "Computation failed: Input values were too small or incomputable. Grass is assumed.";
// Not the same text as kGrassAssumedMessage, which also says "or incomputable".
inline constexpr std::string_view kDesignerGrassFailedMessage =
    "Computation failed: Input values were too small. Grass is assumed.";
// Names no consequence, which suits a mat trial: it logs this and the sequence goes on.
inline constexpr std::string_view kComputationFailedMessage =
    "Computation failed: Input values were too small or incomputable.";
inline constexpr std::string_view kNoLiningMessage =
    "Computation failed: Input values were too small or incomputable. No lining was computed.";

namespace log_text {
inline constexpr std::string_view kComputing = "Computing.......";
inline constexpr std::string_view kCheckingGrass = "Checking Grass Iteration...";
inline constexpr std::string_view kCheckingGlassFiberMat = "Checking BTGFM Iteration...";
inline constexpr std::string_view kCheckingSoilReinforcingMat = "Checking PSRM Iteration...";
inline constexpr std::string_view kCheckingRiprap = "Checking Rip Rap Iteration...";
inline constexpr std::string_view kCheckingConcrete = "Checking Concrete Iteration...";
inline constexpr std::string_view kDone = "Done!";
// The labels from here to kRecommended end in a space, so a value can follow directly.
inline constexpr std::string_view kRoughness = "Roughness Coefficient: ";
inline constexpr std::string_view kVelocity = "Velocity: ";
inline constexpr std::string_view kDepth = "Depth: ";
inline constexpr std::string_view kDepthOfProtection = "Depth of Protection: ";
inline constexpr std::string_view kD50 = "D50: ";
inline constexpr std::string_view kRecommended = "Type of Protection Recommended: ";
inline constexpr std::string_view kGrassName = "GRASS";
// A name to read, not the code stored in Type: this mat's code is "BTGFM".
inline constexpr std::string_view kGlassFiberMatName = "Bituminous Treated Glass Fiber";
inline constexpr std::string_view kSoilReinforcingMatName = "Permanent Soil Reinforcing Mat";
inline constexpr std::string_view kConcreteName = "Concrete Ditch Paving";

// Verdicts of the designer's riprap check: two lines each.
inline constexpr std::string_view kRiprapUnstableSteep =
    "RIP RAPs ARE UNSTABLE FOR INPUT CONDITION.";
// Begins with a space that kUseConcrete lacks; merging the two would change the output.
inline constexpr std::string_view kUseConcreteSteep = " USE CONCRETE DITCH PAVING!";
// As in the other pairs, the finding comes first and the advice second.
inline constexpr std::string_view kRiprapTp1Overdesign =
    "THE USE OF RIP RAP TP1 IS A SLIGHT OVERDESIGN.";
inline constexpr std::string_view kUseRiprapTp3 = "USE RIP RAP TP3!";
inline constexpr std::string_view kRiprapTp3Unstable =
    "RIP RAP TP3 IS UNSTABLE FOR INPUT CONDITION.";
inline constexpr std::string_view kTryRiprapTp1 = "TRY A RIP RAP TP1 LINING!";
inline constexpr std::string_view kRiprapUnstable = "RIP RAPs ARE UNSTABLE FOR INPUT CONDITION.";
inline constexpr std::string_view kUseConcrete = "USE CONCRETE DITCH PAVING!";
}  // namespace log_text

}  // namespace tessary
