#pragma once
// The error every interface operation raises when it fails; what() is the Spanish message to show.

#include <stdexcept>

namespace kalidora {

class KalidoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kalidora
