// The compiled tables live in the resource objects Qt generates beside this library.
namespace kalidora {
int embeddedTranslationsAnchor = 0;
}
