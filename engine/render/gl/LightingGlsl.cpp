/*
 * Holds the GLSL functions that light a surface and fade it into fog, as text to be placed in a
 * fragment shader.
 */
#include "engine/render/gl/LightingGlsl.h"

namespace sf {

// n and toEye must have unit length. The wrap lets light past the horizon: a dot of 1 gives 1, 0
// gives 0.5 / 1.5 = 0.33, and -0.5 gives 0. The highlight's exponent reaches 2^10 = 1024 at
// smoothness 1.
const char* const kLightingGlsl = R"(
const float kWrap = 0.5;          // how far the sun wraps round to the shaded side
const float kAmbientWeight = 0.85;
const float kSunWeight = 0.55;
const float kRimWeight = 0.22;

vec3 ShadeSurface(vec3 base, vec3 n, vec3 toEye, float smoothness) {
  vec3 l = towardsSun.xyz;
  float diffuse = max((dot(n, l) + kWrap) / (1.0 + kWrap), 0.0);
  vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.5 + 0.5);
  vec3 color = base * (ambient * kAmbientWeight + sunColor.rgb * (diffuse * kSunWeight));
  // A matt surface (smoothness 0, the water's base) skips the highlight's two powers.
  float highlight = 0.0;
  if (smoothness > 0.0)
    highlight = pow(max(dot(n, normalize(l + toEye)), 0.0), exp2(3.0 + 7.0 * smoothness)) * smoothness;
  float rim = 1.0 - max(dot(n, toEye), 0.0);
  return color + sunColor.rgb * highlight + skyAmbient.rgb * (rim * rim * rim * kRimWeight);
}

vec3 ApplyFog(vec3 color, float distanceToEye) {
  return mix(color, fogColor.rgb, smoothstep(fogRange.x, fogRange.y, distanceToEye));
}
)";

}  // namespace sf
