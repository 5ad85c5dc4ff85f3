#pragma once

#include <charconv>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/segment_fields.h"

namespace tessary::test {

// The shortest text that reads back to the same value.
inline std::string ShortestText(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Segments from the usual to the absurd: typical ditches, zero and negative
// values, texts that are not numbers, slopes at and around 0.2, huge
// discharges.
class SegmentGenerator {
  public:
    explicit SegmentGenerator(unsigned seed) : random_(seed) {}

    SegmentFields Next() {
        if (pinned_ < std::size(kRareOutcomes)) {
            return kRareOutcomes[pinned_++];
        }
        SegmentFields f = Ditch("", "", "", "", "", "");
        f.q = Field(LogUniform(0.5, 2000), {"0", "-10", "0.01", "1e6", "1e30", "1e300", "1.7e308"});
        f.s = Field(LogUniform(1e-3, 0.5), {"0.2", ShortestText(std::nextafter(0.2, 0.0)),
                                            ShortestText(std::nextafter(0.2, 1.0)), "0.20", "2e-1",
                                            "0.1999", "0.2001", "0", "-0.01", "1e-6"});
        f.b = Field(Uniform(0.5, 20), {"0", "-2", "1e-9", "1e6"});
        f.z1 = Field(Uniform(0, 8), {"0", "-1", "100"});
        f.z2 = Field(Uniform(0, 8), {"0", "-1", "100"});
        f.ei = Field(Uniform(0, 40), {"0", "-5", "-20", "1e6", "1e200"});
        return f;
    }

  private:
    static SegmentFields Ditch(std::string q, std::string s, std::string b, std::string z1,
                               std::string z2, std::string ei) {
        SegmentFields f;
        f.ilsl = "10+00";
        f.iusl = "12+50";
        f.da = "2.5";
        f.q = std::move(q);
        f.s = std::move(s);
        f.b = std::move(b);
        f.z1 = std::move(z1);
        f.z2 = std::move(z2);
        f.ei = std::move(ei);
        return f;
    }
    // Found by a wider search: the run reaches these outcomes only on
    // segments no ditch has. Riprap TP3 comes after both mats failed (PSRM
    // could not be computed); concrete fails after nothing else held.
    inline static const SegmentFields kRareOutcomes[] = {
        Ditch("0.0025424229665690825", "0.1323724861211354", "5.208717625388454e-06",
              "1.4474159677637024", "16.28987482670633", "-12.11857377592954"),
        Ditch("213.13922273465272", "0.9871711839840479", "2.498740556424153", "0.930300721011617",
              "-1.0894684588748247", "-2.9860416082841787"),
    };

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    double LogUniform(double low, double high) {
        return std::exp(Uniform(std::log(low), std::log(high)));
    }
    // Mostly a typical value; now and then one of the field's awkward
    // values or a text no number reads from.
    std::string Field(double typical, std::vector<std::string> awkward) {
        static const std::vector<std::string> kTexts = {"",  " ",   "abc", "1,5",   "--1",
                                                        ".", "nan", "inf", "1e400", "-1e400"};
        const double pick = Uniform(0, 1);
        if (pick < 0.04) {
            return awkward[std::uniform_int_distribution<size_t>(0, awkward.size() - 1)(random_)];
        }
        if (pick < 0.05) {
            return kTexts[std::uniform_int_distribution<size_t>(0, kTexts.size() - 1)(random_)];
        }
        return ShortestText(typical);
    }

    std::mt19937 random_;
    size_t pinned_ = 0;
};

}  // namespace tessary::test
