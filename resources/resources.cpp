// The embedded files live in the resource objects Qt generates beside this library.
namespace kalidora {
int embeddedResourcesAnchor = 0;
}
