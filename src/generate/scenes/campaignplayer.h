#pragma once
// The player of walkable worlds: a small adventurer in a teal tunic, drawn at twice the size of the
// 48 × 64 box it stands for, so packages can show it crisply.

#include <QByteArray>
#include <QImage>

namespace kalidora {

inline constexpr const char* PLAYER_FILE = "kalidora-player.png";
inline constexpr int PLAYER_W = 48;
inline constexpr int PLAYER_H = 64;

// A 96 × 128 picture with a transparent background. Throws KalidoraError
// ("Canvas 2D no disponible para el personaje") when no surface can be made.
QImage drawCampaignPlayer();

// Its PNG bytes; throws KalidoraError ("No se pudo codificar el personaje") when encoding fails.
QByteArray campaignPlayerPng();

} // namespace kalidora
