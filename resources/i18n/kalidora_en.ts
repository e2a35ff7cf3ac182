<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message>
        <source>{n} escena · {m} puerta</source>
        <translation>{n} scene · {m} door</translation>
    </message>
    <message>
        <source>{n} escena · {m} puertas</source>
        <translation>{n} scene · {m} doors</translation>
    </message>
    <message>
        <source>{n} escenas · {m} puerta</source>
        <translation>{n} scenes · {m} door</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tejado de tablones</source>
        <translation>Plank roof</translation>
    </message>
    <message>
        <source>Tejado de paja</source>
        <translation>Thatched roof</translation>
    </message>
    <message>
        <source>Tejado de tejas</source>
        <translation>Tiled roof</translation>
    </message>
    <message>
        <source>Muro de madera</source>
        <translation>Wooden wall</translation>
    </message>
    <message>
        <source>Muro de yeso</source>
        <translation>Plaster wall</translation>
    </message>
    <message>
        <source>Muro de piedra</source>
        <translation>Stone wall</translation>
    </message>
    <message>
        <source>Eliminar tejado de tablones</source>
        <translation>Delete plank roof</translation>
    </message>
    <message>
        <source>Eliminar tejado de paja</source>
        <translation>Delete thatched roof</translation>
    </message>
    <message>
        <source>Eliminar tejado de tejas</source>
        <translation>Delete tiled roof</translation>
    </message>
    <message>
        <source>Eliminar puerta</source>
        <translation>Delete door</translation>
    </message>
    <message>
        <source>Eliminar muro de madera</source>
        <translation>Delete wooden wall</translation>
    </message>
    <message>
        <source>Eliminar muro de yeso</source>
        <translation>Delete plaster wall</translation>
    </message>
    <message>
        <source>Eliminar muro de piedra</source>
        <translation>Delete stone wall</translation>
    </message>
    <message>
        <source>Preparando el estudio…</source>
        <translation>Preparing the studio…</translation>
    </message>
    <message>
        <source>Editor de mundos y mapas · preparando packs, objetos y texturas</source>
        <translation>World and map editor · preparing packs, objects and textures</translation>
    </message>
    <message>
        <source>Cerrar aviso</source>
        <translation>Close notice</translation>
    </message>
    <message>
        <source>Mapa guardado</source>
        <translation>Map saved</translation>
    </message>
    <message>
        <source>No se pudo guardar: {msg}</source>
        <translation>Could not save: {msg}</translation>
    </message>
    <message>
        <source>Preparando objetos {done}/{total}</source>
        <translation>Preparing objects {done}/{total}</translation>
    </message>
    <message>
        <source>Autoguardado {time}</source>
        <translation>Autosaved {time}</translation>
    </message>
    <message>
        <source>Pincel · {material} — arrastra para pintar</source>
        <translation>Brush · {material} — drag to paint</translation>
    </message>
    <message>
        <source>Sesión anterior recuperada</source>
        <translation>Previous session recovered</translation>
    </message>
    <message>
        <source>Césped</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>Tierra</source>
        <translation>Dirt</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Deshacer: {name}</source>
        <translation>Undo: {name}</translation>
    </message>
    <message>
        <source>Kalidora Maps</source>
        <translation>Kalidora Maps</translation>
    </message>
    <message>
        <source>KALIDORA MAPS — editor de mapas isométricos</source>
        <translation>KALIDORA MAPS — isometric map editor</translation>
    </message>
    <message>
        <source>error al arrancar Kalidora Maps</source>
        <translation>error starting Kalidora Maps</translation>
    </message>
    <message>
        <source>ruta vacía</source>
        <translation>empty path</translation>
    </message>
    <message>
        <source>no se pudo leer: </source>
        <translation>could not read: </translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el archivo no es texto UTF-8</source>
        <translation>the file is not UTF-8 text</translation>
    </message>
    <message>
        <source>el proyecto es demasiado grande</source>
        <translation>the project is too large</translation>
    </message>
    <message>
        <source>no se pudo escribir: </source>
        <translation>could not write: </translation>
    </message>
    <message>
        <source>base64 inválido: </source>
        <translation>invalid base64: </translation>
    </message>
    <message>
        <source>el archivo supera el límite de 128 MB</source>
        <translation>the file exceeds the 128 MB limit</translation>
    </message>
    <message>
        <source>el contenido no es un PNG válido</source>
        <translation>the content is not a valid PNG</translation>
    </message>
    <message>
        <source>el contenido no es un paquete ZIP válido</source>
        <translation>the content is not a valid ZIP package</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>no se pudo leer el asset: </source>
        <translation>could not read the asset: </translation>
    </message>
    <message>
        <source>el asset supera el límite de 96 MB</source>
        <translation>the asset exceeds the 96 MB limit</translation>
    </message>
    <message>
        <source>formato de asset no admitido</source>
        <translation>unsupported asset format</translation>
    </message>
    <message>
        <source>sin carpeta de datos: </source>
        <translation>no data folder: </translation>
    </message>
    <message>
        <source>el autoguardado es demasiado grande</source>
        <translation>the autosave is too large</translation>
    </message>
    <message>
        <source>ruta de asset no válida: </source>
        <translation>invalid asset path: </translation>
    </message>
    <message>
        <source>no se encontró: </source>
        <translation>not found: </translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta de </source>
        <translation>could not create the folder for </translation>
    </message>
    <message>
        <source>autoguardado: </source>
        <translation>autosave: </translation>
    </message>
    <message>
        <source>Profundidad 2.5D</source>
        <translation>2.5D depth</translation>
    </message>
    <message>
        <source>Sombras</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>El archivo no es un mapa de Kalidora Maps</source>
        <translation>The file is not a Kalidora Maps map</translation>
    </message>
    <message>
        <source>Abrir mapa o mundo</source>
        <translation>Open map or world</translation>
    </message>
    <message>
        <source>Mapa o mundo Kalidora</source>
        <translation>Kalidora map or world</translation>
    </message>
    <message>
        <source>Mapa Kalidora</source>
        <translation>Kalidora map</translation>
    </message>
    <message>
        <source>Mundo Kalidora</source>
        <translation>Kalidora world</translation>
    </message>
    <message>
        <source>Guardar mapa</source>
        <translation>Save map</translation>
    </message>
    <message>
        <source>Guardar mundo</source>
        <translation>Save world</translation>
    </message>
    <message>
        <source>Exportar proyecto para Kalidora Studio</source>
        <translation>Export project for Kalidora Studio</translation>
    </message>
    <message>
        <source>Proyecto Kalidora</source>
        <translation>Kalidora project</translation>
    </message>
    <message>
        <source>Carpeta para exportar</source>
        <translation>Folder to export to</translation>
    </message>
    <message>
        <source>Cargar carpeta de objetos</source>
        <translation>Load objects folder</translation>
    </message>
    <message>
        <source>Los assets de disco solo están disponibles en la app</source>
        <translation>Disk assets are only available in the app</translation>
    </message>
    <message>
        <source>Pack isométrico</source>
        <translation>Isometric pack</translation>
    </message>
    <message>
        <source>Cenital</source>
        <translation>Top-down</translation>
    </message>
    <message>
        <source>Estudio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Arte</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Aldea de ejemplo</source>
        <translation>Sample village</translation>
    </message>
    <message>
        <source>Mapa sin título</source>
        <translation>Untitled map</translation>
    </message>
    <message>
        <source>no se pudo cargar </source>
        <translation>could not load </translation>
    </message>
    <message>
        <source>assets de disco fuera de la app</source>
        <translation>disk assets outside the app</translation>
    </message>
    <message>
        <source>Mi carpeta</source>
        <translation>My folder</translation>
    </message>
    <message>
        <source>No hay objetos nuevos en esa carpeta</source>
        <translation>There are no new objects in that folder</translation>
    </message>
    <message>
        <source>Casas</source>
        <translation>Houses</translation>
    </message>
    <message>
        <source>Comercios</source>
        <translation>Shops</translation>
    </message>
    <message>
        <source>Torres</source>
        <translation>Towers</translation>
    </message>
    <message>
        <source>Parques</source>
        <translation>Parks</translation>
    </message>
    <message>
        <source>Jardines</source>
        <translation>Gardens</translation>
    </message>
    <message>
        <source>Patios</source>
        <translation>Courtyards</translation>
    </message>
    <message>
        <source>Canchas</source>
        <translation>Courts</translation>
    </message>
    <message>
        <source>Plazas</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>Tejados</source>
        <translation>Roofs</translation>
    </message>
    <message>
        <source>sin tejado</source>
        <translation>no roof</translation>
    </message>
    <message>
        <source>Mapa 1</source>
        <translation>Map 1</translation>
    </message>
    <message>
        <source>Escena creada y añadida al proyecto</source>
        <translation>Scene created and added to the project</translation>
    </message>
    <message>
        <source>Escena generada · semilla {seed}</source>
        <translation>Scene generated · seed {seed}</translation>
    </message>
    <message>
        <source>Rehacer: {name}</source>
        <translation>Redo: {name}</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Añadir objeto</source>
        <translation>Add object</translation>
    </message>
    <message>
        <source>Mover objeto</source>
        <translation>Move object</translation>
    </message>
    <message>
        <source>Mover {n} objetos</source>
        <translation>Move {n} objects</translation>
    </message>
    <message>
        <source>Clonar objeto</source>
        <translation>Clone object</translation>
    </message>
    <message>
        <source>Clonar {n} objetos</source>
        <translation>Clone {n} objects</translation>
    </message>
    <message>
        <source>Escalar objeto</source>
        <translation>Scale object</translation>
    </message>
    <message>
        <source>Rotar objeto</source>
        <translation>Rotate object</translation>
    </message>
    <message>
        <source>Editar objeto</source>
        <translation>Edit object</translation>
    </message>
    <message>
        <source>Duplicar objeto</source>
        <translation>Duplicate object</translation>
    </message>
    <message>
        <source>Duplicar {n} objetos</source>
        <translation>Duplicate {n} objects</translation>
    </message>
    <message>
        <source>Eliminar objeto</source>
        <translation>Delete object</translation>
    </message>
    <message>
        <source>Eliminar {n} objetos</source>
        <translation>Delete {n} objects</translation>
    </message>
    <message>
        <source>Reordenar objeto</source>
        <translation>Reorder object</translation>
    </message>
    <message>
        <source>Mostrar objeto</source>
        <translation>Show object</translation>
    </message>
    <message>
        <source>Ocultar objeto</source>
        <translation>Hide object</translation>
    </message>
    <message>
        <source>Alinear objetos</source>
        <translation>Align objects</translation>
    </message>
    <message>
        <source>Centrar objetos</source>
        <translation>Center objects</translation>
    </message>
    <message>
        <source>Distribuir en horizontal</source>
        <translation>Distribute horizontally</translation>
    </message>
    <message>
        <source>Distribuir en vertical</source>
        <translation>Distribute vertically</translation>
    </message>
    <message>
        <source>Formación de {n}</source>
        <translation>Formation of {n}</translation>
    </message>
    <message>
        <source>Rellenar con {n} objetos</source>
        <translation>Fill with {n} objects</translation>
    </message>
    <message>
        <source>Dispersar objeto</source>
        <translation>Scatter object</translation>
    </message>
    <message>
        <source>Dispersar {n} objetos</source>
        <translation>Scatter {n} objects</translation>
    </message>
    <message>
        <source>Pincel de terreno</source>
        <translation>Terrain brush</translation>
    </message>
    <message>
        <source>{name} trazado</source>
        <translation>{name} traced</translation>
    </message>
    <message>
        <source>Añadir muro</source>
        <translation>Add wall</translation>
    </message>
    <message>
        <source>Crear sala</source>
        <translation>Create room</translation>
    </message>
    <message>
        <source>Añadir puerta</source>
        <translation>Add door</translation>
    </message>
    <message>
        <source>Mover muro</source>
        <translation>Move wall</translation>
    </message>
    <message>
        <source>Mover puerta</source>
        <translation>Move door</translation>
    </message>
    <message>
        <source>Mover tejado</source>
        <translation>Move roof</translation>
    </message>
    <message>
        <source>Mostrar tejado</source>
        <translation>Show roof</translation>
    </message>
    <message>
        <source>Ocultar tejado</source>
        <translation>Hide roof</translation>
    </message>
    <message>
        <source>Colocar edificio</source>
        <translation>Place building</translation>
    </message>
    <message>
        <source>Añadir luz</source>
        <translation>Add light</translation>
    </message>
    <message>
        <source>Eliminar luz</source>
        <translation>Delete light</translation>
    </message>
    <message>
        <source>Activar sombras</source>
        <translation>Turn shadows on</translation>
    </message>
    <message>
        <source>Quitar sombras</source>
        <translation>Turn shadows off</translation>
    </message>
    <message>
        <source>Cambiar rejilla</source>
        <translation>Change grid</translation>
    </message>
    <message>
        <source> — Kalidora Maps</source>
        <translation> — Kalidora Maps</translation>
    </message>
    <message>
        <source>Esto reemplaza el proyecto abierto con otro archivo. ¿Seguir?</source>
        <translation>This replaces the open project with another file. Continue?</translation>
    </message>
    <message>
        <source>Mundo abierto · edita sus escenas y exporta al final</source>
        <translation>World opened · edit its scenes and export at the end</translation>
    </message>
    <message>
        <source>Mapa añadido al proyecto</source>
        <translation>Map added to the project</translation>
    </message>
    <message>
        <source>No se pudo abrir: {msg}</source>
        <translation>Could not open: {msg}</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Avisos: {msg}</source>
        <translation>Warnings: {msg}</translation>
    </message>
    <message>
        <source>Cargar carpetas está disponible en la app de escritorio</source>
        <translation>Loading folders is available in the desktop app</translation>
    </message>
    <message>
        <source>{n} objetos añadidos</source>
        <translation>{n} objects added</translation>
    </message>
    <message>
        <source>No se pudo cargar la carpeta: {msg}</source>
        <translation>Could not load the folder: {msg}</translation>
    </message>
    <message>
        <source>{n} objetos</source>
        <translation>{n} objects</translation>
    </message>
    <message>
        <source>1 objeto</source>
        <translation>1 object</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible</source>
        <translation>2D canvas not available</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para luces</source>
        <translation>2D canvas not available for lights</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para la escena de plataformas</source>
        <translation>2D canvas not available for the platform scene</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para el sprite de plataformas</source>
        <translation>2D canvas not available for the platform sprite</translation>
    </message>
    <message>
        <source>No se pudo codificar el PNG de la plataforma</source>
        <translation>Could not encode the platform PNG</translation>
    </message>
    <message>
        <source>La escena de plataformas mide {width} × {height} px y no se puede pintar: el máximo es {max} px por lado</source>
        <translation>The platform scene measures {width} × {height} px and cannot be painted: the limit is {max} px per side</translation>
    </message>
    <message>
        <source>El sprite de plataformas mide {width} × {height} px y no se puede pintar: el máximo es {max} px por lado</source>
        <translation>The platform sprite measures {width} × {height} px and cannot be painted: the limit is {max} px per side</translation>
    </message>
    <message>
        <source>Camino</source>
        <translation>Road</translation>
    </message>
    <message>
        <source>Sendero</source>
        <translation>Trail</translation>
    </message>
    <message>
        <source>Río</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Cerrar trazo</source>
        <translation>Finish path</translation>
    </message>
    <message>
        <source>Marca al menos dos puntos para el camino</source>
        <translation>Mark at least two points for the path</translation>
    </message>
    <message>
        <source>Trazo cancelado</source>
        <translation>Path cancelled</translation>
    </message>
    <message>
        <source>Puerta</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Muro de </source>
        <translation>Wall of </translation>
    </message>
    <message>
        <source>madera</source>
        <translation>wood</translation>
    </message>
    <message>
        <source>yeso</source>
        <translation>plaster</translation>
    </message>
    <message>
        <source>piedra</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>Tejado de </source>
        <translation>Roof of </translation>
    </message>
    <message>
        <source>tablones</source>
        <translation>planks</translation>
    </message>
    <message>
        <source>paja</source>
        <translation>thatch</translation>
    </message>
    <message>
        <source>tejas</source>
        <translation>tiles</translation>
    </message>
    <message>
        <source>El muro es demasiado corto</source>
        <translation>The wall is too short</translation>
    </message>
    <message>
        <source>Arrastra al menos una celda para la sala</source>
        <translation>Drag at least one cell for the room</translation>
    </message>
    <message>
        <source>Acerca la puerta a un muro</source>
        <translation>Move the door closer to a wall</translation>
    </message>
    <message>
        <source>Puerta colocada</source>
        <translation>Door placed</translation>
    </message>
    <message>
        <source>R/L giran · clic coloca · Esc cancela</source>
        <translation>R/L rotate · click places · Esc cancels</translation>
    </message>
    <message>
        <source>Cuadrícula</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Columna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source> copia</source>
        <translation> copy</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (copy)</translation>
    </message>
    <message>
        <source> (copia </source>
        <translation> (copy </translation>
    </message>
    <message>
        <source>Selecciona un objeto para dispersarlo</source>
        <translation>Select an object to scatter it</translation>
    </message>
    <message>
        <source>Dispersa «{name}»: arrastra por el lienzo</source>
        <translation>Scatter “{name}”: drag across the canvas</translation>
    </message>
    <message>
        <source>Dispersados {n} objetos</source>
        <translation>Scattered {n} objects</translation>
    </message>
    <message>
        <source>Quitar tinte</source>
        <translation>Remove tint</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Profundidad 2.5D activada: lo más alto queda detrás</source>
        <translation>2.5D depth on: what is higher sits behind</translation>
    </message>
    <message>
        <source>Profundidad 2.5D desactivada</source>
        <translation>2.5D depth off</translation>
    </message>
    <message>
        <source>Eliminar </source>
        <translation>Delete </translation>
    </message>
    <message>
        <source>WebGL2 no disponible</source>
        <translation>WebGL2 not available</translation>
    </message>
    <message>
        <source>La escena {name} no tiene terreno</source>
        <translation>The scene {name} has no terrain</translation>
    </message>
    <message>
        <source>No se pudo codificar el PNG</source>
        <translation>Could not encode the PNG</translation>
    </message>
    <message>
        <source>Luz · {n} px</source>
        <translation>Light · {n} px</translation>
    </message>
    <message>
        <source>Oscuridad de la escena</source>
        <translation>Scene darkness</translation>
    </message>
    <message>
        <source>Sombras activadas</source>
        <translation>Shadows on</translation>
    </message>
    <message>
        <source>Sombras desactivadas</source>
        <translation>Shadows off</translation>
    </message>
    <message>
        <source>Noche</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>El mismo seed y ajustes repiten el resultado.</source>
        <translation>The same seed and settings repeat the result.</translation>
    </message>
    <message>
        <source>Generar mapa</source>
        <translation>Generate map</translation>
    </message>
    <message>
        <source>Bosque y aldea</source>
        <translation>Forest and village</translation>
    </message>
    <message>
        <source>Mazmorra y cripta</source>
        <translation>Dungeon and crypt</translation>
    </message>
    <message>
        <source>Costa y pantano</source>
        <translation>Coast and swamp</translation>
    </message>
    <message>
        <source>Interiores</source>
        <translation>Interiors</translation>
    </message>
    <message>
        <source>Bosque</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>Aldea</source>
        <translation>Village</translation>
    </message>
    <message>
        <source>Costa</source>
        <translation>Coast</translation>
    </message>
    <message>
        <source>Pantano</source>
        <translation>Swamp</translation>
    </message>
    <message>
        <source>Mazmorra</source>
        <translation>Dungeon</translation>
    </message>
    <message>
        <source>Cripta</source>
        <translation>Crypt</translation>
    </message>
    <message>
        <source>Taberna</source>
        <translation>Tavern</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Cueva</source>
        <translation>Cave</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Atardecer</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source> al atardecer</source>
        <translation> at dusk</translation>
    </message>
    <message>
        <source> nocturna</source>
        <translation> by night</translation>
    </message>
    <message>
        <source>Estancias</source>
        <translation>Chambers</translation>
    </message>
    <message>
        <source>Edificios</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Otra semilla</source>
        <translation>Another seed</translation>
    </message>
    <message>
        <source>Esto cierra el mundo abierto y sus escenas. ¿Seguir?</source>
        <translation>This closes the open world and its scenes. Continue?</translation>
    </message>
    <message>
        <source>Arena Castle Crashers</source>
        <translation>Castle Crashers arena</translation>
    </message>
    <message>
        <source>Caída arcade</source>
        <translation>Arcade drop</translation>
    </message>
    <message>
        <source>Sala cenital</source>
        <translation>Top-down room</translation>
    </message>
    <message>
        <source>Entrar en la taberna</source>
        <translation>Enter the tavern</translation>
    </message>
    <message>
        <source>El archivo no es un mundo de Kalidora Maps</source>
        <translation>The file is not a Kalidora Maps world</translation>
    </message>
    <message>
        <source>Escena duplicada o sin id: {id}</source>
        <translation>Duplicate scene or scene without id: {id}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene plataformas</source>
        <translation>The scene {name} has no platforms</translation>
    </message>
    <message>
        <source>La escena {name} no tiene puertas</source>
        <translation>The scene {name} has no doors</translation>
    </message>
    <message>
        <source>La arena {name}: {m}</source>
        <translation>The arena {name}: {m}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene un tablero de ajedrez válido</source>
        <translation>The scene {name} has no valid chessboard</translation>
    </message>
    <message>
        <source>El tablero de {name} debe tener 8 escaques por lado</source>
        <translation>The board of {name} must have 8 squares per side</translation>
    </message>
    <message>
        <source>El tablero de {name} no tiene tamaño de escaque</source>
        <translation>The board of {name} has no square size</translation>
    </message>
    <message>
        <source>La escena {name} tiene una FEN inválida: {m}</source>
        <translation>The scene {name} has an invalid FEN: {m}</translation>
    </message>
    <message>
        <source>El tablero de {name} se sale de la escena</source>
        <translation>The board of {name} goes outside the scene</translation>
    </message>
    <message>
        <source>El mundo no tiene escena inicial</source>
        <translation>The world has no starting scene</translation>
    </message>
    <message>
        <source>Portal duplicado: {id}</source>
        <translation>Duplicate portal: {id}</translation>
    </message>
    <message>
        <source>Portal {id}: origen inexistente</source>
        <translation>Portal {id}: missing source</translation>
    </message>
    <message>
        <source>Portal {id}: destino inexistente</source>
        <translation>Portal {id}: missing destination</translation>
    </message>
    <message>
        <source>Portal {id}: enlaza consigo mismo</source>
        <translation>Portal {id}: links to itself</translation>
    </message>
    <message>
        <source>Portal {id}: entrada inválida</source>
        <translation>Portal {id}: invalid entry</translation>
    </message>
    <message>
        <source>Ajedrez</source>
        <translation>Chess</translation>
    </message>
    <message>
        <source>Arkanoid</source>
        <translation>Arkanoid</translation>
    </message>
    <message>
        <source>Aventura</source>
        <translation>Adventure</translation>
    </message>
    <message>
        <source>Exterior</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Mundo</source>
        <translation>World</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Naves</source>
        <translation>Ships</translation>
    </message>
    <message>
        <source>Plataformas</source>
        <translation>Platforms</translation>
    </message>
    <message>
        <source>Tablero</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Mi proyecto</source>
        <translation>My project</translation>
    </message>
    <message>
        <source>Nuevo proyecto</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Proyecto nuevo creado</source>
        <translation>New project created</translation>
    </message>
    <message>
        <source>Escena eliminada · {n} enlaces limpiados</source>
        <translation>Scene deleted · {n} links cleared</translation>
    </message>
    <message>
        <source>Escena eliminada</source>
        <translation>Scene deleted</translation>
    </message>
    <message>
        <source>Escena eliminada · el proyecto se quedó vacío</source>
        <translation>Scene deleted · the project is now empty</translation>
    </message>
    <message>
        <source>Escena restaurada</source>
        <translation>Scene restored</translation>
    </message>
    <message>
        <source>Esta escena todavía no se puede duplicar</source>
        <translation>This scene cannot be duplicated yet</translation>
    </message>
    <message>
        <source>Escena clonada</source>
        <translation>Scene cloned</translation>
    </message>
    <message>
        <source>Deshacer el cambio de la escena</source>
        <translation>Undo the scene change</translation>
    </message>
    <message>
        <source>Rehacer el cambio de la escena</source>
        <translation>Redo the scene change</translation>
    </message>
    <message>
        <source>Regenerada: sustituyó tu edición a mano</source>
        <translation>Regenerated: it replaced your manual edits</translation>
    </message>
    <message>
        <source>Edición recuperada</source>
        <translation>Edits recovered</translation>
    </message>
    <message>
        <source>Escena regenerada</source>
        <translation>Scene regenerated</translation>
    </message>
    <message>
        <source>Regenerar sustituye lo que editaste a mano</source>
        <translation>Regenerating replaces what you edited by hand</translation>
    </message>
    <message>
        <source>Regenerar con otra semilla</source>
        <translation>Regenerate with another seed</translation>
    </message>
    <message>
        <source>Mundo guardado</source>
        <translation>World saved</translation>
    </message>
    <message>
        <source>No se pudo guardar el mundo: {msg}</source>
        <translation>Could not save the world: {msg}</translation>
    </message>
    <message>
        <source>¿Cerrar el mundo sin guardar el archivo .kmundo?</source>
        <translation>Close the world without saving the .kmundo file?</translation>
    </message>
    <message>
        <source>Mundo cerrado</source>
        <translation>World closed</translation>
    </message>
    <message>
        <source>Mundo recuperado · edítalo y exporta cuando quieras</source>
        <translation>World recovered · edit it and export whenever you like</translation>
    </message>
    <message>
        <source>EXPORTAR</source>
        <translation>EXPORT</translation>
    </message>
    <message>
        <source>Exportar PNG del mapa</source>
        <translation>Export map PNG</translation>
    </message>
    <message>
        <source>+ Capas</source>
        <translation>+ Layers</translation>
    </message>
    <message>
        <source>Exportar PNG y capas por separado</source>
        <translation>Export PNG and separate layers</translation>
    </message>
    <message>
        <source>Exportar mapa para Foundry, Roll20 y otros VTT (UVTT)</source>
        <translation>Export map for Foundry, Roll20 and other VTTs (UVTT)</translation>
    </message>
    <message>
        <source>Resolución de exportación</source>
        <translation>Export resolution</translation>
    </message>
    <message>
        <source>PNG vacío</source>
        <translation>Empty PNG</translation>
    </message>
    <message>
        <source>Exportación cancelada</source>
        <translation>Export cancelled</translation>
    </message>
    <message>
        <source>Mapa exportado</source>
        <translation>Map exported</translation>
    </message>
    <message>
        <source>Mapa descargado</source>
        <translation>Map downloaded</translation>
    </message>
    <message>
        <source>No se pudo exportar: {msg}</source>
        <translation>Could not export: {msg}</translation>
    </message>
    <message>
        <source>PNG y UVTT exportados</source>
        <translation>PNG and UVTT exported</translation>
    </message>
    <message>
        <source>UVTT descargado</source>
        <translation>UVTT downloaded</translation>
    </message>
    <message>
        <source>No se pudo exportar UVTT: {msg}</source>
        <translation>Could not export UVTT: {msg}</translation>
    </message>
    <message>
        <source>Cargando arte y packs…</source>
        <translation>Loading art and packs…</translation>
    </message>
    <message>
        <source>Montando el taller…</source>
        <translation>Setting up the workshop…</translation>
    </message>
    <message>
        <source>Mapa recuperado</source>
        <translation>Recovered map</translation>
    </message>
    <message>
        <source>El taller arrancó a medias; revisa la consola</source>
        <translation>The workshop only partly started; check the console</translation>
    </message>
    <message>
        <source>KALIDORA MAPS</source>
        <translation>KALIDORA MAPS</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source> + clic seleccionas varios objetos; «Organizar» alinea, distribuye, crea formaciones y dispersa copias para llenar una zona.</source>
        <translation> + click selects several objects; “Arrange” aligns, distributes, builds formations and scatters copies to fill an area.</translation>
    </message>
    <message>
        <source> al arrastrar el mando encaja a 15°.</source>
        <translation> while dragging the handle snaps to 15°.</translation>
    </message>
    <message>
        <source> al mover.</source>
        <translation> while moving.</translation>
    </message>
    <message>
        <source> arrastra un rectángulo: salen suelo, muros, puerta y tejado. Añade </source>
        <translation> drag a rectangle: floor, walls, door and roof appear. Add </translation>
    </message>
    <message>
        <source> con muros, puertas y luces, más el PNG sin luz horneada.</source>
        <translation> with walls, doors and lights, plus the PNG without baked lighting.</translation>
    </message>
    <message>
        <source> giran 45° por pulsación; </source>
        <translation> rotate 45° per press; </translation>
    </message>
    <message>
        <source> las enciende y </source>
        <translation> turns them on and </translation>
    </message>
    <message>
        <source> para Foundry y Roll20.</source>
        <translation> for Foundry and Roll20.</translation>
    </message>
    <message>
        <source> suelta la rejilla para colocarte libre sin perderlas.</source>
        <translation> releases the grid so you can place freely without losing them.</translation>
    </message>
    <message>
        <source> sueltos cuando quieras.</source>
        <translation> on their own whenever you like.</translation>
    </message>
    <message>
        <source> y </source>
        <translation> and </translation>
    </message>
    <message>
        <source> y exporta PNG, PNG por capas o </source>
        <translation> and export PNG, layered PNG or </translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>2.5D</source>
        <translation>2.5D</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>: la oscuridad de la escena se recorta con sombras reales proyectadas por los muros.</source>
        <translation>: the scene’s darkness is cut with real shadows cast by the walls.</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>ARTE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir mapa o mundo (Ctrl+O)</source>
        <translation>Open map or world (Ctrl+O)</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Amatista real</source>
        <translation>Royal amethyst</translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Arte con IA</source>
        <translation>AI art</translation>
    </message>
    <message>
        <source>Atajos</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Auto-orientar</source>
        <translation>Auto-orient</translation>
    </message>
    <message>
        <source>Auto-orientar: al colocar una pieza cerca de un muro, gira sola hacia él</source>
        <translation>Auto-orient: a piece placed near a wall turns towards it by itself</translation>
    </message>
    <message>
        <source>Ayuda y atajos (?)</source>
        <translation>Help and shortcuts (?)</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Biblioteca de partes ARMADAS (pisos, estructuras, habitaciones, segmentos) listas para combinar por sus bocas</source>
        <translation>Library of ASSEMBLED parts (floors, structures, rooms, segments) ready to combine at their openings</translation>
    </message>
    <message>
        <source>CONSTRUIR</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <source>Cambia el tamaño de celda y el imán; los objetos no se mueven.</source>
        <translation>Changes the cell size and snapping; objects do not move.</translation>
    </message>
    <message>
        <source>Cambios sin guardar</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Celda {w}×{h}</source>
        <translation>Cell {w}×{h}</translation>
    </message>
    <message>
        <source>Coloca </source>
        <translation>Place </translation>
    </message>
    <message>
        <source>Colocar luz (L)</source>
        <translation>Place light (L)</translation>
    </message>
    <message>
        <source>Con </source>
        <translation>With </translation>
    </message>
    <message>
        <source>Con una pieza seleccionada, la perilla ajusta el ángulo y </source>
        <translation>With a piece selected, the knob sets the angle and </translation>
    </message>
    <message>
        <source>Contraer la cinta</source>
        <translation>Collapse the ribbon</translation>
    </message>
    <message>
        <source>Crear mundo</source>
        <translation>Create world</translation>
    </message>
    <message>
        <source>Cristal</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Cuadrada</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>DISPERSAR</source>
        <translation>SCATTER</translation>
    </message>
    <message>
        <source>Detalles útiles</source>
        <translation>Useful details</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Dispersa el objeto seleccionado arrastrando por el lienzo</source>
        <translation>Scatter the selected object by dragging across the canvas</translation>
    </message>
    <message>
        <source>Dispersar</source>
        <translation>Scatter</translation>
    </message>
    <message>
        <source>Dureza</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>Edificio</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Edificio: arrastra para crear sala (E)</source>
        <translation>Building: drag to create a room (E)</translation>
    </message>
    <message>
        <source>El botón «64×64» junto al imán cambia el tamaño de celda de la rejilla al instante.</source>
        <translation>The “64×64” button next to the magnet changes the grid’s cell size instantly.</translation>
    </message>
    <message>
        <source>Elige objetos del pack cenital o carga tu carpeta. Escala con los tiradores y gira con el mando superior.</source>
        <translation>Pick objects from the top-down pack or load your folder. Scale with the handles and rotate with the top handle.</translation>
    </message>
    <message>
        <source>Empezar un proyecto nuevo con una escena en blanco</source>
        <translation>Start a new project with a blank scene</translation>
    </message>
    <message>
        <source>Esmeralda latón</source>
        <translation>Brass emerald</translation>
    </message>
    <message>
        <source>Expandir la cinta</source>
        <translation>Expand the ribbon</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportar todas las escenas del proyecto como mundo (Studio o carpeta neutra)</source>
        <translation>Export every scene of the project as a world (Studio or neutral folder)</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Workflow</translation>
    </message>
    <message>
        <source>GIRAR</source>
        <translation>ROTATE</translation>
    </message>
    <message>
        <source>Genera las escenas del mundo en el proyecto; se exportan desde Exportar</source>
        <translation>Generates the world’s scenes in the project; they are exported from Export</translation>
    </message>
    <message>
        <source>Genera prompts de arte para IAs externas y puebla escenas desde el PNG devuelto</source>
        <translation>Generates art prompts for external AIs and populates scenes from the returned PNG</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Generar un mapa completo a partir de una semilla</source>
        <translation>Generate a complete map from a seed</translation>
    </message>
    <message>
        <source>Girar 15° a la derecha (R)</source>
        <translation>Rotate 15° right (R)</translation>
    </message>
    <message>
        <source>Girar 15° a la izquierda (L)</source>
        <translation>Rotate 15° left (L)</translation>
    </message>
    <message>
        <source>Girar 45° a la derecha</source>
        <translation>Rotate 45° right</translation>
    </message>
    <message>
        <source>Girar 45° a la izquierda</source>
        <translation>Rotate 45° left</translation>
    </message>
    <message>
        <source>Grafito cromado</source>
        <translation>Chrome graphite</translation>
    </message>
    <message>
        <source>Guarda el </source>
        <translation>Save the </translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar (Ctrl+S)</source>
        <translation>Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>Guardar el mundo en un archivo .kmundo</source>
        <translation>Save the world to a .kmundo file</translation>
    </message>
    <message>
        <source>Guardar el mundo en un archivo .kmundo (Ctrl+S)</source>
        <translation>Save the world to a .kmundo file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Guías</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>Guías de alineación (U)</source>
        <translation>Alignment guides (U)</translation>
    </message>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORY</translation>
    </message>
    <message>
        <source>Imán</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>Imán a la rejilla</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industrial</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>LUCES</source>
        <translation>LIGHTS</translation>
    </message>
    <message>
        <source>LUZ</source>
        <translation>LIGHT</translation>
    </message>
    <message>
        <source>Las guías alinean la pieza con bordes y centros de otros objetos o del mapa; </source>
        <translation>Guides align the piece with the edges and centres of other objects or of the map; </translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Los edificios se imantan a la rejilla; el imán de objetos se desactiva con </source>
        <translation>Buildings snap to the grid; object snapping is turned off with </translation>
    </message>
    <message>
        <source>Luces</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Luz</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Mostrar u ocultar paneles</source>
        <translation>Show or hide panels</translation>
    </message>
    <message>
        <source>Mostrar u ocultar tejados</source>
        <translation>Show or hide roofs</translation>
    </message>
    <message>
        <source>Mostrar {name}</source>
        <translation>Show {name}</translation>
    </message>
    <message>
        <source>Muro</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Muro entre esquinas (M)</source>
        <translation>Wall between corners (M)</translation>
    </message>
    <message>
        <source>Muros y puertas</source>
        <translation>Walls and doors</translation>
    </message>
    <message>
        <source>Neón caramelo</source>
        <translation>Candy neon</translation>
    </message>
    <message>
        <source>Nueva escena</source>
        <translation>New scene</translation>
    </message>
    <message>
        <source>Nueva escena en el proyecto (Ctrl+N)</source>
        <translation>New scene in the project (Ctrl+N)</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Obsidiana</source>
        <translation>Obsidian</translation>
    </message>
    <message>
        <source>Oficina</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Opacidad</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>PROFUNDIDAD</source>
        <translation>DEPTH</translation>
    </message>
    <message>
        <source>Paneles</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Paneles acoplables</source>
        <translation>Dockable panels</translation>
    </message>
    <message>
        <source>Paneles cerrados</source>
        <translation>Closed panels</translation>
    </message>
    <message>
        <source>Pincel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Pincel de terreno (B)</source>
        <translation>Terrain brush (B)</translation>
    </message>
    <message>
        <source>Pinta el terreno y traza caminos o ríos con puntos y curvas.</source>
        <translation>Paint the terrain and trace roads or rivers with points and curves.</translation>
    </message>
    <message>
        <source>Pintar {name} ({n})</source>
        <translation>Paint {name} ({n})</translation>
    </message>
    <message>
        <source>Poner el ángulo en 0°</source>
        <translation>Set the angle to 0°</translation>
    </message>
    <message>
        <source>Profundidad 2.5D: al colocar o mover, lo que está más arriba en el lienzo queda detrás</source>
        <translation>2.5D depth: when placing or moving, whatever is higher on the canvas goes behind</translation>
    </message>
    <message>
        <source>Puerta sobre un muro (P)</source>
        <translation>Door on a wall (P)</translation>
    </message>
    <message>
        <source>REJILLA</source>
        <translation>GRID</translation>
    </message>
    <message>
        <source>Rejilla</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Rejilla (G)</source>
        <translation>Grid (G)</translation>
    </message>
    <message>
        <source>Restablecer distribución</source>
        <translation>Reset layout</translation>
    </message>
    <message>
        <source>SECCIONES</source>
        <translation>SECTIONS</translation>
    </message>
    <message>
        <source>Secciones</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Sombras: contorno del terreno y caída suave de muros y tejados</source>
        <translation>Shadows: terrain outline and soft falloff from walls and roofs</translation>
    </message>
    <message>
        <source>Suelos</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>TERRENO</source>
        <translation>TERRAIN</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Tema de la interfaz</source>
        <translation>Interface theme</translation>
    </message>
    <message>
        <source>Temas de Kalidora</source>
        <translation>Kalidora themes</translation>
    </message>
    <message>
        <source>Terreno</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Trazar camino de tierra (C)</source>
        <translation>Trace a dirt road (C)</translation>
    </message>
    <message>
        <source>Trazar río (R)</source>
        <translation>Trace a river (R)</translation>
    </message>
    <message>
        <source>VTT</source>
        <translation>VTT</translation>
    </message>
    <message>
        <source>VTT (UVTT)</source>
        <translation>VTT (UVTT)</translation>
    </message>
    <message>
        <source>VTT guarda un </source>
        <translation>VTT saves a </translation>
    </message>
    <message>
        <source>Ver luces y sombras</source>
        <translation>Show lights and shadows</translation>
    </message>
    <message>
        <source>camino</source>
        <translation>road</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>cerrar trazo</source>
        <translation>finish path</translation>
    </message>
    <message>
        <source>deshacer</source>
        <translation>undo</translation>
    </message>
    <message>
        <source>edificio</source>
        <translation>building</translation>
    </message>
    <message>
        <source>girar 45°</source>
        <translation>rotate 45°</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>save</translation>
    </message>
    <message>
        <source>guías</source>
        <translation>guides</translation>
    </message>
    <message>
        <source>luz (sin selección)</source>
        <translation>light (no selection)</translation>
    </message>
    <message>
        <source>material</source>
        <translation>material</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>pincel</source>
        <translation>brush</translation>
    </message>
    <message>
        <source>puerta</source>
        <translation>door</translation>
    </message>
    <message>
        <source>rejilla</source>
        <translation>grid</translation>
    </message>
    <message>
        <source>río (sin selección)</source>
        <translation>river (no selection)</translation>
    </message>
    <message>
        <source>seleccionar</source>
        <translation>select</translation>
    </message>
    <message>
        <source>x {x} · y {y} · celda {u}, {v}</source>
        <translation>x {x} · y {y} · cell {u}, {v}</translation>
    </message>
    <message>
        <source>{n} px</source>
        <translation>{n} px</translation>
    </message>
    <message>
        <source>«+ Capas» separa terreno, construcción, objetos, rejilla y luces con fondo transparente.</source>
        <translation>“+ Layers” separates terrain, structures, objects, grid and lights on a transparent background.</translation>
    </message>
    <message>
        <source>«Tejados» oculta las cubiertas para amueblar interiores; «Noche» controla la oscuridad.</source>
        <translation>“Roofs” hides the roofs so you can furnish interiors; “Night” controls the darkness.</translation>
    </message>
    <message>
        <source>Agua y caminos</source>
        <translation>Water and roads</translation>
    </message>
    <message>
        <source>Contenedores y props</source>
        <translation>Containers and props</translation>
    </message>
    <message>
        <source>Estructuras</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Interior y mobiliario</source>
        <translation>Interior and furniture</translation>
    </message>
    <message>
        <source>Naturaleza</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Pack isométrico · Biblioteca</source>
        <translation>Isometric pack · Library</translation>
    </message>
    <message>
        <source>Pack isométrico · Dungeon</source>
        <translation>Isometric pack · Dungeon</translation>
    </message>
    <message>
        <source>Pack isométrico · Granja</source>
        <translation>Isometric pack · Farm</translation>
    </message>
    <message>
        <source>Pack isométrico · Naturaleza</source>
        <translation>Isometric pack · Nature</translation>
    </message>
    <message>
        <source>Sin resultados para «{q}».</source>
        <translation>No results for “{q}”.</translation>
    </message>
    <message>
        <source>{name} — clic para colocar</source>
        <translation>{name} — click to place</translation>
    </message>
    <message>
        <source>{name} — {w}×{h} px · sin tejado, clic para colocar</source>
        <translation>{name} — {w}×{h} px · no roof, click to place</translation>
    </message>
    <message>
        <source>Buscar casa, tienda, torre…</source>
        <translation>Search house, shop, tower…</translation>
    </message>
    <message>
        <source>Buscar árbol, roca, mesa, cama…</source>
        <translation>Search tree, rock, table, bed…</translation>
    </message>
    <message>
        <source>CC0 · dibujado por Kalidora Maps</source>
        <translation>CC0 · drawn by Kalidora Maps</translation>
    </message>
    <message>
        <source>Clic para colocar el objeto. Pack isométrico con licencia CC0, dibujado por Kalidora Maps.</source>
        <translation>Click to place the object. Isometric pack under the CC0 licence, drawn by Kalidora Maps.</translation>
    </message>
    <message>
        <source>Clic para colocar el edificio. R/L lo giran 45°, Esc cancela.</source>
        <translation>Click to place the building. R/L rotate it 45°, Esc cancels.</translation>
    </message>
    <message>
        <source>activar</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>Tamaño en píxeles</source>
        <translation>Size in pixels</translation>
    </message>
    <message>
        <source>Dureza de la punta</source>
        <translation>Tip hardness</translation>
    </message>
    <message>
        <source>Opacidad del trazo</source>
        <translation>Stroke opacity</translation>
    </message>
    <message>
        <source>Arrastra sobre el mapa. [ y ] cambian el tamaño; pinta en los bordes para mezclar materiales.</source>
        <translation>Drag over the map. [ and ] change the size; paint along the edges to blend materials.</translation>
    </message>
    <message>
        <source>Capas</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>arriba → abajo</source>
        <translation>top → bottom</translation>
    </message>
    <message>
        <source>fijo</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>Visibles</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Ocultos</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Ocultar tejados para editar interiores</source>
        <translation>Hide roofs to edit interiors</translation>
    </message>
    <message>
        <source>Mostrar tejados</source>
        <translation>Show roofs</translation>
    </message>
    <message>
        <source>Tejados ocultos: ya puedes seleccionar muros, puertas y objetos del interior.</source>
        <translation>Roofs hidden: you can now select walls, doors and objects inside.</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Apagada</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ver u ocultar la iluminación</source>
        <translation>Show or hide the lighting</translation>
    </message>
    <message>
        <source>Partes armadas listas para combinar</source>
        <translation>Assembled parts ready to combine</translation>
    </message>
    <message>
        <source>Busca una sección…</source>
        <translation>Search for a section…</translation>
    </message>
    <message>
        <source>Las primeras secciones llegan en la próxima horneada</source>
        <translation>The first sections arrive in the next batch</translation>
    </message>
    <message>
        <source>Se combinan por sus BOCAS con encaje automático y conservan su lógica (trampas, premios y puertas) ya configurada.</source>
        <translation>They combine at their OPENINGS with automatic fitting and keep their logic (traps, rewards and doors) already set up.</translation>
    </message>
    <message>
        <source>Mismo catálogo en Kalidora Studio: lo que colocas aquí viaja al paquete.</source>
        <translation>Same catalogue in Kalidora Studio: what you place here travels to the package.</translation>
    </message>
    <message>
        <source>Ocultar panel</source>
        <translation>Hide panel</translation>
    </message>
    <message>
        <source>Editor de mapas cenitales e isométricos para juegos y mesas de rol.</source>
        <translation>Top-down and isometric map editor for games and tabletop play.</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>tecla Espacio</source>
        <translation>Space key</translation>
    </message>
    <message>
        <source>arrastrar</source>
        <translation>drag</translation>
    </message>
    <message>
        <source>mover vista</source>
        <translation>pan view</translation>
    </message>
    <message>
        <source>Colocando</source>
        <translation>Placing</translation>
    </message>
    <message>
        <source>clic para colocar</source>
        <translation>click to place</translation>
    </message>
    <message>
        <source>termina</source>
        <translation>finishes</translation>
    </message>
    <message>
        <source>Trazando</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <source>haz clic para empezar</source>
        <translation>click to start</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>puntos</source>
        <translation>points</translation>
    </message>
    <message>
        <source>cierra</source>
        <translation>closes</translation>
    </message>
    <message>
        <source>cancela</source>
        <translation>cancels</translation>
    </message>
    <message>
        <source>Colocando {name} — clic en el mapa; Esc termina</source>
        <translation>Placing {name} — click on the map; Esc finishes</translation>
    </message>
    <message>
        <source>Muro — arrastra entre dos esquinas de la rejilla</source>
        <translation>Wall — drag between two grid corners</translation>
    </message>
    <message>
        <source>Edificio — arrastra un rectángulo; crea suelo, muros, puerta y tejado</source>
        <translation>Building — drag a rectangle; creates floor, walls, door and roof</translation>
    </message>
    <message>
        <source>Puerta — haz clic sobre un muro</source>
        <translation>Door — click on a wall</translation>
    </message>
    <message>
        <source>Luz — haz clic para colocar una fuente de luz con sombras</source>
        <translation>Light — click to place a light source with shadows</translation>
    </message>
    <message>
        <source>Camino o río — clic para añadir puntos; Enter cierra</source>
        <translation>Road or river — click to add points; Enter finishes</translation>
    </message>
    <message>
        <source>{name} — arrastra para mover; Supr lo elimina</source>
        <translation>{name} — drag to move; Del removes it</translation>
    </message>
    <message>
        <source>{name} — tiradores para escalar, perilla para girar; R/L giran 45°</source>
        <translation>{name} — handles to scale, knob to rotate; R/L rotate 45°</translation>
    </message>
    <message>
        <source>Elige un objeto o arrastra un marco para seleccionar varios; construye una sala o pinta terreno</source>
        <translation>Pick an object or drag a frame to select several; build a room or paint terrain</translation>
    </message>
    <message>
        <source>Tamaño de celda de la rejilla</source>
        <translation>Grid cell size</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Ajustar (0)</source>
        <translation>Fit (0)</translation>
    </message>
    <message>
        <source>Escenas</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>En escena</source>
        <translation>In the scene</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>{name} · Ctrl o Shift + clic selecciona varios · Ctrl + arrastrar clona</source>
        <translation>{name} · Ctrl or Shift + click selects several · Ctrl + drag clones</translation>
    </message>
    <message>
        <source>Terreno base</source>
        <translation>Base terrain</translation>
    </message>
    <message>
        <source>bloqueado</source>
        <translation>locked</translation>
    </message>
    <message>
        <source>3 materiales</source>
        <translation>3 materials</translation>
    </message>
    <message>
        <source>Aún no hay objetos. Elige uno en la paleta derecha y haz clic en el mapa.</source>
        <translation>No objects yet. Pick one in the palette on the right and click on the map.</translation>
    </message>
    <message>
        <source>Posición y tamaño</source>
        <translation>Position and size</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Rotación</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Tinte</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Color libre</source>
        <translation>Custom colour</translation>
    </message>
    <message>
        <source>Fuerza</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Voltear</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Selecciona una figura o un objeto para ajustar sus propiedades.</source>
        <translation>Select a figure or an object to adjust its properties.</translation>
    </message>
    <message>
        <source>Editor de mapas cenitales · preparando packs, objetos y texturas</source>
        <translation>Top-down map editor · preparing packs, objects and textures</translation>
    </message>
    <message>
        <source>Nuevo mapa (Ctrl+N)</source>
        <translation>New map (Ctrl+N)</translation>
    </message>
    <message>
        <source>Abrir mapa (Ctrl+O)</source>
        <translation>Open map (Ctrl+O)</translation>
    </message>
    <message>
        <source>Generar un proyecto de escenas enlazadas para Kalidora Studio</source>
        <translation>Generate a project of linked scenes for Kalidora Studio</translation>
    </message>
    <message>
        <source>Mostrar capas</source>
        <translation>Show layers</translation>
    </message>
    <message>
        <source>Mostrar objetos</source>
        <translation>Show objects</translation>
    </message>
    <message>
        <source>Arena de oleadas: los moldes, el jefe y la salida sellada viajan al paquete de Studio.</source>
        <translation>Wave arena: the templates, the boss and the sealed exit travel to the Studio package.</translation>
    </message>
    <message>
        <source>Girar objeto</source>
        <translation>Rotate object</translation>
    </message>
    <message>
        <source>Eliminar (Supr) </source>
        <translation>Delete (Del) </translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Arrastra sobre el mapa. Pinta en los bordes para mezclar materiales; el agua se anima sola.</source>
        <translation>Drag over the map. Paint along the edges to blend materials; water animates on its own.</translation>
    </message>
    <message>
        <source>{name} · Ctrl o Shift + clic para seleccionar varios</source>
        <translation>{name} · Ctrl or Shift + click to select several</translation>
    </message>
    <message>
        <source>Cenital · top-down</source>
        <translation>Top-down</translation>
    </message>
    <message>
        <source>Pack isométrico (extra)</source>
        <translation>Isometric pack (extra)</translation>
    </message>
    <message>
        <source>Clic en un objeto para colocarlo en el mapa. Esc cancela.</source>
        <translation>Click an object to place it on the map. Esc cancels.</translation>
    </message>
    <message>
        <source>Nuevo mapa</source>
        <translation>New map</translation>
    </message>
    <message>
        <source>Cenital 2D</source>
        <translation>2D top-down</translation>
    </message>
    <message>
        <source>Rejilla cuadrada, muros, luces y tejados</source>
        <translation>Square grid, walls, lights and roofs</translation>
    </message>
    <message>
        <source>Modo extra con el pack isométrico</source>
        <translation>Extra mode with the isometric pack</translation>
    </message>
    <message>
        <source>Se abrirá un mapa nuevo con césped y rejilla. El mapa actual queda en el autoguardado si no lo has guardado.</source>
        <translation>A new map with grass and a grid will open. The current map stays in the autosave if you have not saved it.</translation>
    </message>
    <message>
        <source>Crear mapa</source>
        <translation>Create map</translation>
    </message>
    <message>
        <source>«Kalidora» crea un proyecto para Kalidora Studio: mundo abierto, ruta de plataformas, híbrido con puertas a salas cenitales, tablero, </source>
        <translation>“Kalidora” creates a project for Kalidora Studio: open world, platform route, hybrid with doors to top-down rooms, board, </translation>
    </message>
    <message>
        <source>aventura por salas</source>
        <translation>room-by-room adventure</translation>
    </message>
    <message>
        <source>arena de naves</source>
        <translation>ship arena</translation>
    </message>
    <message>
        <source>sala Arkanoid</source>
        <translation>Arkanoid room</translation>
    </message>
    <message>
        <source>En el mismo diálogo puedes elegir «Neutral · JSON + PNG»: una carpeta con mundo.json, una imagen por escena, el .kmap editable, el .dd2vtt (UVTT) de las escenas cenitales y vista.html para recorrerla, para cualquier motor.</source>
        <translation>In the same dialog you can choose “Neutral · JSON + PNG”: a folder with mundo.json, one picture per scene, the editable .kmap, the .dd2vtt (UVTT) of the top-down scenes and vista.html to browse it, for any engine.</translation>
    </message>
    <message>
        <source>Crear juego para Kalidora Studio</source>
        <translation>Create game for Kalidora Studio</translation>
    </message>
    <message>
        <source>Genera el mundo y guárdalo como carpeta neutra: mundo.json y una imagen por escena, para cualquier motor.</source>
        <translation>Generate the world and save it as a neutral folder: mundo.json and one picture per scene, for any engine.</translation>
    </message>
    <message>
        <source>Genera un mundo cenital o un híbrido de plataformas con interiores y puertas que teletransportan.</source>
        <translation>Generate a top-down world or a platform hybrid with interiors and teleporting doors.</translation>
    </message>
    <message>
        <source>Proyecto generado</source>
        <translation>Project generated</translation>
    </message>
    <message>
        <source>Oca, serpientes y escaleras, circuito o caída arcade.</source>
        <translation>Goose game, snakes and ladders, circuit or arcade drop.</translation>
    </message>
    <message>
        <source>Un paquete .kalidoraproject con escenas, portales y ajustes listos.</source>
        <translation>A .kalidoraproject package with scenes, portals and settings ready.</translation>
    </message>
    <message>
        <source>Nombre del proyecto</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Así aparecerá en Studio</source>
        <translation>This is how it will appear in Studio</translation>
    </message>
    <message>
        <source>pelotas</source>
        <translation>balls</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>puzzles</translation>
    </message>
    <message>
        <source>y publicado</source>
        <translation>and published</translation>
    </message>
    <message>
        <source>publicado</source>
        <translation>published</translation>
    </message>
    <message>
        <source>dónde se juega</source>
        <translation>where it is played</translation>
    </message>
    <message>
        <source>interiores únicos</source>
        <translation>unique interiors</translation>
    </message>
    <message>
        <source>escenas en total</source>
        <translation>scenes in total</translation>
    </message>
    <message>
        <source>{n} miradores · {p} portales · {kb}</source>
        <translation>{n} lookouts · {p} portals · {kb}</translation>
    </message>
    <message>
        <source>1 arena · 3 oleadas · 1 jefe · {kb}</source>
        <translation>1 arena · 3 waves · 1 boss · {kb}</translation>
    </message>
    <message>
        <source>1 sala · 24 ladrillos · pelota de goma · {kb}</source>
        <translation>1 room · 24 bricks · rubber ball · {kb}</translation>
    </message>
    <message>
        <source>{n} salas · {p} puzzles · {kb}</source>
        <translation>{n} rooms · {p} puzzles · {kb}</translation>
    </message>
    <message>
        <source>Rejilla 10 × 18 · caída arcade · {kb}</source>
        <translation>10 × 18 grid · arcade drop · {kb}</translation>
    </message>
    <message>
        <source>{n} casillas · {p} fichas · {kb}</source>
        <translation>{n} squares · {p} tokens · {kb}</translation>
    </message>
    <message>
        <source>1 mirador · {n} interiores · {p} portales · {kb}</source>
        <translation>1 lookout · {n} interiors · {p} portals · {kb}</translation>
    </message>
    <message>
        <source>{e} exteriores · {i} interiores · {p} portales · {kb}</source>
        <translation>{e} exteriors · {i} interiors · {p} portals · {kb}</translation>
    </message>
    <message>
        <source>Arena de naves exportada</source>
        <translation>Ship arena exported</translation>
    </message>
    <message>
        <source>Sala de ladrillos exportada</source>
        <translation>Brick room exported</translation>
    </message>
    <message>
        <source>Aventura exportada</source>
        <translation>Adventure exported</translation>
    </message>
    <message>
        <source>Tablero exportado</source>
        <translation>Board exported</translation>
    </message>
    <message>
        <source>Mundo híbrido exportado</source>
        <translation>Hybrid world exported</translation>
    </message>
    <message>
        <source>Proyecto para Kalidora Studio exportado</source>
        <translation>Project for Kalidora Studio exported</translation>
    </message>
    <message>
        <source>Ruta de plataformas exportada</source>
        <translation>Platform route exported</translation>
    </message>
    <message>
        <source>Mapa creado</source>
        <translation>Map created</translation>
    </message>
    <message>
        <source>Mapa generado · semilla {seed}</source>
        <translation>Map generated · seed {seed}</translation>
    </message>
    <message>
        <source>Arena vertical: mueve la nave con flechas o WASD, dispara con J o X (o el botón de ataque) y esquiva. Tres oleadas y el núcleo madre abren la extracción.</source>
        <translation>Vertical arena: move the ship with the arrows or WASD, shoot with J or X (or the attack button) and dodge. Three waves and the mother core open the extraction.</translation>
    </message>
    <message>
        <source>Rompe los 24 ladrillos en cinco minutos. Recoge la pelota de goma tocándola y dispara con J o X: el tiro sale rebotando y hiere a cada ladrillo que toca; los tiros rectos también cuentan.</source>
        <translation>Break the 24 bricks in five minutes. Pick up the rubber ball by touching it and shoot with J or X: the shot bounces off and hits every brick it touches; straight shots count too.</translation>
    </message>
    <message>
        <source>Crea una aventura punto y clic: examina objetos con el dedo, recoge piezas y úsalas sobre la puerta o la máquina. Las reglas se juegan en Probar y en el juego publicado.</source>
        <translation>Creates a point-and-click adventure: examine objects with your finger, pick up pieces and use them on the door or the machine. The rules play in Test and in the published game.</translation>
    </message>
    <message>
        <source>Crea una ruta en orden: Avanzar abre el siguiente mirador y Volver regresa al anterior. Cada puerta conserva su umbral.</source>
        <translation>Creates a route in order: Forward opens the next lookout and Back returns to the previous one. Each door keeps its threshold.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo con un tablero de rejilla listo para jugar en Probar y en el juego publicado.</source>
        <translation>Creates a new project with a grid board ready to play in Test and in the published game.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo con casillas, enlaces y efectos ya escritos. La partida de turnos se prueba en Probar de Studio.</source>
        <translation>Creates a new project with squares, links and effects already written. The turn-based game is tried in Studio’s Test.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo: un mirador de plataformas con una puerta a cada sala cenital. Cada salida devuelve al mismo umbral.</source>
        <translation>Creates a new project: a platform lookout with a door to each top-down room. Each exit returns to the same threshold.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo y no modifica el mapa abierto. Los edificios muestran tejado por fuera; cada puerta enlaza con su interior y la salida devuelve al mismo umbral.</source>
        <translation>Creates a new project and leaves the open map unchanged. Buildings show their roof from outside; each door links to its interior and the exit returns to the same threshold.</translation>
    </message>
    <message>
        <source>La carpeta neutra lleva mundo.json, una PNG por escena, el .kmap editable y el .dd2vtt (UVTT) de las escenas cenitales, y vista.html para recorrerla. Se abre en cualquier motor; Kalidora Studio es opcional.</source>
        <translation>The neutral folder holds mundo.json, one PNG per scene, the editable .kmap and the .dd2vtt (UVTT) of the top-down scenes, and vista.html to browse it. It opens in any engine; Kalidora Studio is optional.</translation>
    </message>
    <message>
        <source>Escenario</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Oleada {n}</source>
        <translation>Wave {n}</translation>
    </message>
    <message>
        <source>Jugador y salida</source>
        <translation>Player and exit</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Aplicando…</source>
        <translation>Applying…</translation>
    </message>
    <message>
        <source>Aplicar regenera el trazado con la semilla, el tema y el tamaño; las puertas y sus enlaces se conservan.</source>
        <translation>Apply regenerates the layout with the seed, theme and size; the doors and their links are kept.</translation>
    </message>
    <message>
        <source>La cadena encadena los niveles en orden: cada puerta Avanzar abre el siguiente y Volver regresa al anterior. Las aventuras se cruzan tocando sus puertas. Si el último nivel es un reto (naves, Arkanoid o tablero), al ganarlo termina la partida.</source>
        <translation>The chain links the levels in order: each Forward door opens the next one and Back returns to the previous one. Adventures are crossed by touching their doors. If the last level is a challenge (ships, Arkanoid or board), winning it ends the game.</translation>
    </message>
    <message>
        <source>Tema de los niveles</source>
        <translation>Level theme</translation>
    </message>
    <message>
        <source>Materiales y paisaje de los niveles</source>
        <translation>Materials and scenery of the levels</translation>
    </message>
    <message>
        <source>Crear un mundo con varios mapas enlazados por puertas</source>
        <translation>Create a world with several maps linked by doors</translation>
    </message>
    <message>
        <source>Un nivel con varios mapas enlazados por puertas. Elige de 2 a 6 mapas y su tipo; el mundo se guarda como paquete o carpeta.</source>
        <translation>A level with several maps linked by doors. Choose 2 to 6 maps and their type; the world is saved as a package or a folder.</translation>
    </message>
    <message>
        <source>Nombre del nivel</source>
        <translation>Level name</translation>
    </message>
    <message>
        <source>Carpeta neutral · JSON + PNG</source>
        <translation>Neutral folder · JSON + PNG</translation>
    </message>
    <message>
        <source>Cerrar el mundo y volver al mapa abierto</source>
        <translation>Close the world and go back to the open map</translation>
    </message>
    <message>
        <source>Cerrar mundo</source>
        <translation>Close world</translation>
    </message>
    <message>
        <source>El mundo encadena los mapas en orden: cada puerta Avanzar abre el siguiente y Volver regresa al anterior. Al crearlo se abre la pestaña Proyecto: ajusta las salas con el editor y exporta desde ahí cuando esté listo. Las aventuras se cruzan tocando sus puertas; si el último mapa es un reto, al ganarlo termina el mundo.</source>
        <translation>The world links the maps in order: each Forward door opens the next one and Back returns to the previous one. Creating it opens the Project tab: adjust the rooms with the editor and export from there when it is ready. Adventures are crossed by touching their doors; if the last map is a challenge, winning it ends the world.</translation>
    </message>
    <message>
        <source>Escenas del mundo</source>
        <translation>World scenes</translation>
    </message>
    <message>
        <source>Esta escena de plataformas se exporta tal cual. Ajusta las salas cenitales; aquí puedes cambiar su trazado con otra semilla.</source>
        <translation>This platform scene is exported as it is. Adjust the top-down rooms; here you can change its layout with another seed.</translation>
    </message>
    <message>
        <source>Exportar el mundo cuando termines de ajustarlo</source>
        <translation>Export the world when you have finished adjusting it</translation>
    </message>
    <message>
        <source>Guardar mundo en un archivo .kmundo</source>
        <translation>Save world to a .kmundo file</translation>
    </message>
    <message>
        <source>Mundo creado · edita sus escenas y exporta al final</source>
        <translation>World created · edit its scenes and export at the end</translation>
    </message>
    <message>
        <source>Paquete .kalidoraproject con las escenas tal como las dejaste.</source>
        <translation>.kalidoraproject package with the scenes just as you left them.</translation>
    </message>
    <message>
        <source>Preparando escenas…</source>
        <translation>Preparing scenes…</translation>
    </message>
    <message>
        <source>Un mundo con 2 a 6 mapas enlazados por puertas. Al crearlo se abre para editarlo; exportas cuando termines.</source>
        <translation>A world of 2 to 6 maps linked by doors. It opens for editing when created; you export when you are done.</translation>
    </message>
    <message>
        <source>mundo.json e imágenes por escena, para cualquier motor.</source>
        <translation>mundo.json and pictures per scene, for any engine.</translation>
    </message>
    <message>
        <source>{n} mapas · {m} puertas</source>
        <translation>{n} maps · {m} doors</translation>
    </message>
    <message>
        <source>TEMAS</source>
        <translation>THEMES</translation>
    </message>
    <message>
        <source>Quitar la escena activa del proyecto (se puede deshacer)</source>
        <translation>Remove the active scene from the project (can be undone)</translation>
    </message>
    <message>
        <source>Estrenar un proyecto nuevo con una escena en blanco</source>
        <translation>Start a new project with a blank scene</translation>
    </message>
    <message>
        <source>Exportar el proyecto cuando termines de ajustarlo</source>
        <translation>Export the project when you have finished adjusting it</translation>
    </message>
    <message>
        <source>Guardar el proyecto en un archivo .kmundo</source>
        <translation>Save the project to a .kmundo file</translation>
    </message>
    <message>
        <source>Mundo añadido al proyecto · {n} escenas nuevas</source>
        <translation>World added to the project · {n} new scenes</translation>
    </message>
    <message>
        <source>Punta del pincel</source>
        <translation>Brush tip</translation>
    </message>
    <message>
        <source>Vista del trazo</source>
        <translation>Stroke preview</translation>
    </message>
    <message>
        <source>Un mundo con 2 a 6 mapas enlazados por puertas. Sus escenas se añaden al proyecto como pestañas para revisarlas y afinarlas; exportas cuando termines.</source>
        <translation>A world of 2 to 6 maps linked by doors. Its scenes are added to the project as tabs to review and refine them; you export when you are done.</translation>
    </message>
    <message>
        <source>{name} — {w}×{h} px · clic para colocar</source>
        <translation>{name} — {w}×{h} px · click to place</translation>
    </message>
    <message>
        <source>¿Estrenar un proyecto nuevo? Guarda antes el actual si lo quieres conservar.</source>
        <translation>Start a new project? Save the current one first if you want to keep it.</translation>
    </message>
    <message>
        <source>Escenas y capas</source>
        <translation>Scenes and layers</translation>
    </message>
    <message>
        <source>Ajedrez 8 × 8 con piezas dibujadas por código y FEN inicial. El paquete deja tablero, piezas y FEN en content; la partida se juega con un motor WASM (Studio aún no trae uno).</source>
        <translation>8 × 8 chess with pieces drawn in code and a starting FEN. The package puts board, pieces and FEN in content; the game is played with a WASM engine (Studio does not ship one yet).</translation>
    </message>
    <message>
        <source>Tablero 8 × 8 · 32 piezas · FEN inicial · {kb}</source>
        <translation>8 × 8 board · 32 pieces · starting FEN · {kb}</translation>
    </message>
    <message>
        <source>Modalidad</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Regenerar casillas</source>
        <translation>Regenerate squares</translation>
    </message>
    <message>
        <source>Peón blanco</source>
        <translation>White pawn</translation>
    </message>
    <message>
        <source>Peón negro</source>
        <translation>Black pawn</translation>
    </message>
    <message>
        <source>Caballo blanco</source>
        <translation>White knight</translation>
    </message>
    <message>
        <source>Caballo negro</source>
        <translation>Black knight</translation>
    </message>
    <message>
        <source>Alfil blanco</source>
        <translation>White bishop</translation>
    </message>
    <message>
        <source>Alfil negro</source>
        <translation>Black bishop</translation>
    </message>
    <message>
        <source>Torre blanca</source>
        <translation>White rook</translation>
    </message>
    <message>
        <source>Torre negra</source>
        <translation>Black rook</translation>
    </message>
    <message>
        <source>Dama blanca</source>
        <translation>White queen</translation>
    </message>
    <message>
        <source>Dama negra</source>
        <translation>Black queen</translation>
    </message>
    <message>
        <source>Rey blanco</source>
        <translation>White king</translation>
    </message>
    <message>
        <source>Rey negro</source>
        <translation>Black king</translation>
    </message>
    <message>
        <source>Genera prompts de arte para IAs externas, guarda el esquema y puebla escenas con el arte devuelto. La estructura es nuestra; el arte puede ser imperfecto.</source>
        <translation>Generate art prompts for external AIs, save the schema and populate scenes with the returned art. The structure is ours; the art may be imperfect.</translation>
    </message>
    <message>
        <source>Pestañas del contrato de arte</source>
        <translation>Art contract tabs</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Esquema</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Tamaño y aspecto</source>
        <translation>Size and aspect</translation>
    </message>
    <message>
        <source>Aspecto {aspect} · {w} × {h} px</source>
        <translation>Aspect {aspect} · {w} × {h} px</translation>
    </message>
    <message>
        <source>Inicio de la banda de suelo</source>
        <translation>Start of the ground band</translation>
    </message>
    <message>
        <source>Fin de la banda de suelo</source>
        <translation>End of the ground band</translation>
    </message>
    <message>
        <source>Sin zonas reservadas: el arte puede llenar todo el lienzo.</source>
        <translation>No reserved zones: the art may fill the whole canvas.</translation>
    </message>
    <message>
        <source>Motivo de la zona reservada</source>
        <translation>Reason for the reserved zone</translation>
    </message>
    <message>
        <source>Quitar zona</source>
        <translation>Remove zone</translation>
    </message>
    <message>
        <source>Añadir zona</source>
        <translation>Add zone</translation>
    </message>
    <message>
        <source>Sin texto ni letras</source>
        <translation>No text or lettering</translation>
    </message>
    <message>
        <source>Sin personajes</source>
        <translation>No characters</translation>
    </message>
    <message>
        <source>Sin marcas de agua ni firmas</source>
        <translation>No watermarks or signatures</translation>
    </message>
    <message>
        <source>Nombre del esquema</source>
        <translation>Schema name</translation>
    </message>
    <message>
        <source>Clave visible</source>
        <translation>Visible key</translation>
    </message>
    <message>
        <source>Nueva clave</source>
        <translation>New key</translation>
    </message>
    <message>
        <source>{n} slots en total</source>
        <translation>{n} slots in total</translation>
    </message>
    <message>
        <source>Guardar esquema</source>
        <translation>Save schema</translation>
    </message>
    <message>
        <source>Exportar .json</source>
        <translation>Export .json</translation>
    </message>
    <message>
        <source>Importar .json</source>
        <translation>Import .json</translation>
    </message>
    <message>
        <source>Esquemas guardados ({n})</source>
        <translation>Saved schemas ({n})</translation>
    </message>
    <message>
        <source>Aún no hay esquemas guardados. Guarda el actual para conservar su clave.</source>
        <translation>No saved schemas yet. Save the current one to keep its key.</translation>
    </message>
    <message>
        <source>Borrar esquema</source>
        <translation>Delete schema</translation>
    </message>
    <message>
        <source>Los prompts llegan en la siguiente fase del contrato.</source>
        <translation>The prompts come in the next phase of the contract.</translation>
    </message>
    <message>
        <source>Copiar esquema JSON</source>
        <translation>Copy schema JSON</translation>
    </message>
    <message>
        <source>Esquema copiado</source>
        <translation>Schema copied</translation>
    </message>
    <message>
        <source>Clave {key} · {family}</source>
        <translation>Key {key} · {family}</translation>
    </message>
    <message>
        <source>Esquema {key} guardado</source>
        <translation>Schema {key} saved</translation>
    </message>
    <message>
        <source>Esquema {key} cargado</source>
        <translation>Schema {key} loaded</translation>
    </message>
    <message>
        <source>Esquema exportado como {file}</source>
        <translation>Schema exported as {file}</translation>
    </message>
    <message>
        <source>Esquema importado: {key}</source>
        <translation>Schema imported: {key}</translation>
    </message>
    <message>
        <source>El archivo no contiene un esquema de arte válido</source>
        <translation>The file does not contain a valid art schema</translation>
    </message>
    <message>
        <source>Prompt vídeo</source>
        <translation>Video prompt</translation>
    </message>
    <message>
        <source>Prompt de vídeo copiado</source>
        <translation>Video prompt copied</translation>
    </message>
    <message>
        <source>Resumen de slots</source>
        <translation>Slot summary</translation>
    </message>
    <message>
        <source>PNG guía</source>
        <translation>Guide PNG</translation>
    </message>
    <message>
        <source>PNG guía descargado con la clave {key} embebida</source>
        <translation>Guide PNG downloaded with the key {key} embedded</translation>
    </message>
    <message>
        <source>No se pudo generar el PNG guía</source>
        <translation>Could not generate the guide PNG</translation>
    </message>
    <message>
        <source>IMPORTAR ARTE…</source>
        <translation>IMPORT ART…</translation>
    </message>
    <message>
        <source>Selecciona un PNG con el arte devuelto por la IA</source>
        <translation>Select a PNG with the art returned by the AI</translation>
    </message>
    <message>
        <source>Selecciona la clave del esquema para reconocer el arte</source>
        <translation>Select the schema key to recognise the art</translation>
    </message>
    <message>
        <source>¿Qué esquema describe este arte?</source>
        <translation>Which schema describes this art?</translation>
    </message>
    <message>
        <source>El PNG no trae metadatos ni sidecar reconocible. Escribe la clave del esquema (se propone la del esquema actual).</source>
        <translation>The PNG has no metadata or recognisable sidecar. Type the schema key (the current schema’s key is suggested).</translation>
    </message>
    <message>
        <source>Reconocer</source>
        <translation>Recognise</translation>
    </message>
    <message>
        <source>No hay ningún esquema guardado con la clave {key}</source>
        <translation>There is no saved schema with the key {key}</translation>
    </message>
    <message>
        <source>No se pudo reconocer el arte</source>
        <translation>Could not recognise the art</translation>
    </message>
    <message>
        <source>Arte reconocido</source>
        <translation>Art recognised</translation>
    </message>
    <message>
        <source>Arte reconocido por los metadatos del PNG</source>
        <translation>Art recognised from the PNG metadata</translation>
    </message>
    <message>
        <source>Arte reconocido por el sidecar .json</source>
        <translation>Art recognised from the .json sidecar</translation>
    </message>
    <message>
        <source>Arte asociado a la clave {key}</source>
        <translation>Art linked to the key {key}</translation>
    </message>
    <message>
        <source>Clave leída de los metadatos iTXt del PNG.</source>
        <translation>Key read from the PNG’s iTXt metadata.</translation>
    </message>
    <message>
        <source>Clave y esquema leídos del sidecar .json.</source>
        <translation>Key and schema read from the .json sidecar.</translation>
    </message>
    <message>
        <source>Clave indicada manualmente.</source>
        <translation>Key entered by hand.</translation>
    </message>
    <message>
        <source>Se poblará:</source>
        <translation>Will be populated:</translation>
    </message>
    <message>
        <source>Poblar escena</source>
        <translation>Populate scene</translation>
    </message>
    <message>
        <source>Descartar arte</source>
        <translation>Discard art</translation>
    </message>
    <message>
        <source>Poblar escena llega con la fase final del contrato</source>
        <translation>Populating scenes comes with the final phase of the contract</translation>
    </message>
    <message>
        <source>Escena «{name}» añadida al mundo · {n} slots poblados</source>
        <translation>Scene “{name}” added to the world · {n} slots populated</translation>
    </message>
    <message>
        <source>Pasos del arte con IA</source>
        <translation>AI art steps</translation>
    </message>
    <message>
        <source>Plataforma de generación</source>
        <translation>Generation platform</translation>
    </message>
    <message>
        <source>Lienzo</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Pestañas de la cinta</source>
        <translation>Ribbon tabs</translation>
    </message>
    <message>
        <source>Idioma / Language / Langue</source>
        <translation>Idioma / Language / Langue</translation>
    </message>
    <message>
        <source>Insertar imagen…</source>
        <translation>Insert image…</translation>
    </message>
    <message>
        <source>Crea una escena editable con una imagen PNG o JPG de fondo; la imagen no se recorta</source>
        <translation>Creates an editable scene with a PNG or JPG background image; the image is not cropped</translation>
    </message>
    <message>
        <source>Ctrl o Shift + clic</source>
        <translation>Ctrl or Shift + click</translation>
    </message>
    <message>
        <source>Organizar</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Alinear, formación y relleno</source>
        <translation>Align, formation and fill</translation>
    </message>
    <message>
        <source>Duplicar selección</source>
        <translation>Duplicate selection</translation>
    </message>
    <message>
        <source>Eliminar selección</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <source>Deseleccionar</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Escala del objeto</source>
        <translation>Object scale</translation>
    </message>
    <message>
        <source>Girar 15° a la izquierda</source>
        <translation>Rotate 15° left</translation>
    </message>
    <message>
        <source>Girar 15° a la derecha</source>
        <translation>Rotate 15° right</translation>
    </message>
    <message>
        <source>Voltear horizontal</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Tinte del objeto</source>
        <translation>Object tint</translation>
    </message>
    <message>
        <source>Duplicar · Ctrl + arrastrar clona</source>
        <translation>Duplicate · Ctrl + drag clones</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ángulo en grados · perilla o R/L (45° por pulsación)</source>
        <translation>Angle in degrees · knob or R/L (45° per press)</translation>
    </message>
    <message>
        <source>Escribe el ángulo en grados</source>
        <translation>Type the angle in degrees</translation>
    </message>
    <message>
        <source>{n} seleccionado</source>
        <translation>{n} selected</translation>
    </message>
    <message>
        <source>{n} seleccionados</source>
        <translation>{n} selected</translation>
    </message>
    <message>
        <source>Alinear</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Arriba</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Distribuir</source>
        <translation>Distribute</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Formación</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Crear formación</source>
        <translation>Create formation</translation>
    </message>
    <message>
        <source>Relleno automático</source>
        <translation>Auto fill</translation>
    </message>
    <message>
        <source>Dispersa copias de la pieza activa sin invadir muros ni otras piezas.</source>
        <translation>Scatters copies of the active piece without overlapping walls or other pieces.</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Dispersar items</source>
        <translation>Scatter items</translation>
    </message>
    <message>
        <source>arrastra para mover</source>
        <translation>drag to move</translation>
    </message>
    <message>
        <source>Ocultar este tejado</source>
        <translation>Hide this roof</translation>
    </message>
    <message>
        <source>Mostrar este tejado</source>
        <translation>Show this roof</translation>
    </message>
    <message>
        <source>Eliminar (Supr)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Configurar escena</source>
        <translation>Scene settings</translation>
    </message>
    <message>
        <source>Configurar tablero</source>
        <translation>Board settings</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mundo abierto</source>
        <translation>Open world</translation>
    </message>
    <message>
        <source>Exteriores caminables, un interior por edificio y portales.</source>
        <translation>Walkable exteriors, one interior per building and portals.</translation>
    </message>
    <message>
        <source>Genera el mundo y lo abre en el proyecto: exteriores e interiores quedan como pestañas que puedes editar. Nada se exporta todavía.</source>
        <translation>Generates the world and opens it in the project: exteriors and interiors become tabs you can edit. Nothing is exported yet.</translation>
    </message>
    <message>
        <source>Híbrido plataformas → cenital</source>
        <translation>Platform → top-down hybrid</translation>
    </message>
    <message>
        <source>Un mirador lateral con puertas que abren salas cenitales.</source>
        <translation>A side-view lookout with doors that open top-down rooms.</translation>
    </message>
    <message>
        <source>Un mirador de plataformas con una puerta a cada sala cenital. Cada salida devuelve al mismo umbral.</source>
        <translation>A platform lookout with a door to each top-down room. Each exit returns to the same threshold.</translation>
    </message>
    <message>
        <source>Miradores laterales encadenados con saltos, escaleras y puertas.</source>
        <translation>Side-view lookouts chained with jumps, ladders and doors.</translation>
    </message>
    <message>
        <source>Una ruta en orden: Avanzar abre el siguiente mirador y Volver regresa al anterior.</source>
        <translation>A route in order: Forward opens the next lookout and Back returns to the previous one.</translation>
    </message>
    <message>
        <source>Salas punto y clic: examina objetos, recoge llaves y úsalas en puertas y máquinas.</source>
        <translation>Point-and-click rooms: examine objects, pick up keys and use them on doors and machines.</translation>
    </message>
    <message>
        <source>Aventura punto y clic: examina objetos con el dedo, recoge piezas y úsalas sobre la puerta o la máquina.</source>
        <translation>Point-and-click adventure: examine objects with your finger, pick up pieces and use them on the door or the machine.</translation>
    </message>
    <message>
        <source>Arena de disparos con tres oleadas y un núcleo madre de jefe.</source>
        <translation>Shooting arena with three waves and a mother core as the boss.</translation>
    </message>
    <message>
        <source>Arena vertical: mueve la nave con flechas o WASD, dispara con J o X y esquiva. Tres oleadas y el núcleo madre.</source>
        <translation>Vertical arena: move the ship with the arrows or WASD, shoot with J or X and dodge. Three waves and the mother core.</translation>
    </message>
    <message>
        <source>Sala de ladrillos: recoge la pelota de goma y rompe los 24 en cinco minutos.</source>
        <translation>Brick room: pick up the rubber ball and break all 24 in five minutes.</translation>
    </message>
    <message>
        <source>Rompe los 24 ladrillos en cinco minutos. Recoge la pelota de goma tocándola y dispara con J o X.</source>
        <translation>Break the 24 bricks in five minutes. Pick up the rubber ball by touching it and shoot with J or X.</translation>
    </message>
    <message>
        <source>Oca, serpientes y escaleras, circuito, caída arcade o ajedrez.</source>
        <translation>Goose game, snakes and ladders, circuit, arcade drop or chess.</translation>
    </message>
    <message>
        <source>Tablero con casillas, enlaces y efectos ya escritos. La partida de turnos se prueba en Probar de Studio.</source>
        <translation>Board with squares, links and effects already written. The turn-based game is tried in Studio’s Test.</translation>
    </message>
    <message>
        <source>Mundo mixto</source>
        <translation>Mixed world</translation>
    </message>
    <message>
        <source>Una ruta de 2 a 6 mapas distintos enlazados por puertas, con reto final.</source>
        <translation>A route of 2 to 6 different maps linked by doors, with a final challenge.</translation>
    </message>
    <message>
        <source>Cada puerta Avanzar abre el siguiente mapa y Volver regresa al anterior; el reto final cierra el mundo.</source>
        <translation>Each Forward door opens the next map and Back returns to the previous one; the final challenge closes the world.</translation>
    </message>
    <message>
        <source>Pueblo</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Un exterior caminable y una escena interior por edificio.</source>
        <translation>A walkable exterior and one interior scene per building.</translation>
    </message>
    <message>
        <source>Campaña</source>
        <translation>Campaign</translation>
    </message>
    <message>
        <source>Varias zonas exteriores enlazadas por caminos, con interiores.</source>
        <translation>Several outdoor zones linked by roads, with interiors.</translation>
    </message>
    <message>
        <source>Villa grande</source>
        <translation>Large township</translation>
    </message>
    <message>
        <source>Ruta corta</source>
        <translation>Short route</translation>
    </message>
    <message>
        <source>Comarca</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Mini mundo</source>
        <translation>Mini world</translation>
    </message>
    <message>
        <source>Villa</source>
        <translation>Township</translation>
    </message>
    <message>
        <source>Elige el tipo de mundo y créalo: sus escenas se abren aquí para editarlas. Exportar es otro paso, en la pestaña Exportar.</source>
        <translation>Choose the kind of world and create it: its scenes open here for editing. Exporting is a separate step, in the Export tab.</translation>
    </message>
    <message>
        <source>Cada tarjeta genera un mundo con su topología. Abajo ajustas cuántos mapas tendrá.</source>
        <translation>Each card generates a world with its own topology. Below you set how many maps it will have.</translation>
    </message>
    <message>
        <source>Mi pueblo</source>
        <translation>My town</translation>
    </message>
    <message>
        <source>Mi ruta</source>
        <translation>My route</translation>
    </message>
    <message>
        <source>La fuga del taller</source>
        <translation>The workshop escape</translation>
    </message>
    <message>
        <source>Sector K-7</source>
        <translation>Sector K-7</translation>
    </message>
    <message>
        <source>Sala de ladrillos</source>
        <translation>Brick room</translation>
    </message>
    <message>
        <source>Mi tablero</source>
        <translation>My board</translation>
    </message>
    <message>
        <source>Mi mundo</source>
        <translation>My world</translation>
    </message>
    <message>
        <source>Mi campaña</source>
        <translation>My campaign</translation>
    </message>
    <message>
        <source>Mi partida de ajedrez</source>
        <translation>My chess game</translation>
    </message>
    <message>
        <source>Nombre del mundo</source>
        <translation>World name</translation>
    </message>
    <message>
        <source>Así aparecerá en el proyecto y en Studio</source>
        <translation>This is how it will appear in the project and in Studio</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambience</translation>
    </message>
    <message>
        <source>Luz horneada en los mapas</source>
        <translation>Lighting baked into the maps</translation>
    </message>
    <message>
        <source>Tema del tablero</source>
        <translation>Board theme</translation>
    </message>
    <message>
        <source>Mesa y marcos del tablero</source>
        <translation>Table and frames of the board</translation>
    </message>
    <message>
        <source>Tema de las salas</source>
        <translation>Room theme</translation>
    </message>
    <message>
        <source>Paredes y mobiliario de las salas</source>
        <translation>Walls and furniture of the rooms</translation>
    </message>
    <message>
        <source>Tema del mirador</source>
        <translation>Lookout theme</translation>
    </message>
    <message>
        <source>Paisaje lateral de la escena plataforma</source>
        <translation>Side-view scenery of the platform scene</translation>
    </message>
    <message>
        <source>Madera</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>Mármol</source>
        <translation>Marble</translation>
    </message>
    <message>
        <source>Neón</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Madera, mármol o neón: solo cambia el render del tablero</source>
        <translation>Wood, marble or neon: only changes how the board is drawn</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Otra semilla aleatoria</source>
        <translation>Another random seed</translation>
    </message>
    <message>
        <source>Mapas del nivel</source>
        <translation>Maps of the level</translation>
    </message>
    <message>
        <source>Cada puerta Avanzar abre el siguiente mapa; Volver regresa al anterior.</source>
        <translation>Each Forward door opens the next map; Back returns to the previous one.</translation>
    </message>
    <message>
        <source>{n} edificios</source>
        <translation>{n} buildings</translation>
    </message>
    <message>
        <source>{n} interiores</source>
        <translation>{n} interiors</translation>
    </message>
    <message>
        <source> · {z} zonas</source>
        <translation> · {z} zones</translation>
    </message>
    <message>
        <source>Zonas</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Miradores (mapas)</source>
        <translation>Lookouts (maps)</translation>
    </message>
    <message>
        <source>Salas (mapas)</source>
        <translation>Rooms (maps)</translation>
    </message>
    <message>
        <source>Fichas</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>Densidad de decoración</source>
        <translation>Decoration density</translation>
    </message>
    <message>
        <source>Interiores (mapas)</source>
        <translation>Interiors (maps)</translation>
    </message>
    <message>
        <source>Edificios por zona (mapas)</source>
        <translation>Buildings per zone (maps)</translation>
    </message>
    <message>
        <source>Edificios (mapas)</source>
        <translation>Buildings (maps)</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Quitar mapa</source>
        <translation>Remove map</translation>
    </message>
    <message>
        <source>Añadir mapa</source>
        <translation>Add map</translation>
    </message>
    <message>
        <source>Total: {n} mapas · hasta 6 · el reto final cierra el mundo</source>
        <translation>Total: {n} maps · up to 6 · the final challenge closes the world</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>reto final</source>
        <translation>final challenge</translation>
    </message>
    <message>
        <source>mapas</source>
        <translation>maps</translation>
    </message>
    <message>
        <source>tipo</source>
        <translation>type</translation>
    </message>
    <message>
        <source>escaques</source>
        <translation>squares</translation>
    </message>
    <message>
        <source>casillas</source>
        <translation>squares</translation>
    </message>
    <message>
        <source>ladrillos</source>
        <translation>bricks</translation>
    </message>
    <message>
        <source>oleadas</source>
        <translation>waves</translation>
    </message>
    <message>
        <source>edificios</source>
        <translation>buildings</translation>
    </message>
    <message>
        <source>Aquí</source>
        <translation>Here</translation>
    </message>
    <message>
        <source>se edita; Exportar al terminar</source>
        <translation>edited here; Export when done</translation>
    </message>
    <message>
        <source>Mapas en este mundo: {n}</source>
        <translation>Maps in this world: {n}</translation>
    </message>
    <message>
        <source>Crear y abrir</source>
        <translation>Create and open</translation>
    </message>
    <message>
        <source>Generando…</source>
        <translation>Generating…</translation>
    </message>
    <message>
        <source>Mundo creado · {n} escenas en el proyecto · se exporta desde Exportar</source>
        <translation>World created · {n} scenes in the project · export it from Export</translation>
    </message>
    <message>
        <source>No se pudo crear el mundo: {msg}</source>
        <translation>Could not create the world: {msg}</translation>
    </message>
    <message>
        <source>Elige el tipo de escena; se añade como pestaña al proyecto y queda en el autoguardado.</source>
        <translation>Choose the kind of scene; it is added to the project as a tab and kept in the autosave.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Estándar · 64 px</source>
        <translation>Standard · 64 px</translation>
    </message>
    <message>
        <source>Fino · 48 px</source>
        <translation>Fine · 48 px</translation>
    </message>
    <message>
        <source>Amplio · 96 px</source>
        <translation>Wide · 96 px</translation>
    </message>
    <message>
        <source>Paleta</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Rango {minW}–{maxW} × {minH}–{maxH} px</source>
        <translation>Range {minW}–{maxW} × {minH}–{maxH} px</translation>
    </message>
    <message>
        <source>Se añade como pestaña al proyecto; su puerta «Volver» enlaza con la escena inicial.</source>
        <translation>It is added to the project as a tab; its “Back” door links to the starting scene.</translation>
    </message>
    <message>
        <source>El ajedrez usa un lienzo fijo de 1280 × 1024 y se añade como pestaña al proyecto.</source>
        <translation>Chess uses a fixed 1280 × 1024 canvas and is added to the project as a tab.</translation>
    </message>
    <message>
        <source>Se añade como pestaña al proyecto y pasa al autoguardado.</source>
        <translation>It is added to the project as a tab and goes into the autosave.</translation>
    </message>
    <message>
        <source>Crear escena</source>
        <translation>Create scene</translation>
    </message>
    <message>
        <source>Creando…</source>
        <translation>Creating…</translation>
    </message>
    <message>
        <source>No hay editor disponible.</source>
        <translation>No editor is available.</translation>
    </message>
    <message>
        <source>No se pudo añadir la escena al proyecto.</source>
        <translation>Could not add the scene to the project.</translation>
    </message>
    <message>
        <source>«{name}» añadida al proyecto</source>
        <translation>“{name}” added to the project</translation>
    </message>
    <message>
        <source>No se pudo crear la escena: {msg}</source>
        <translation>Could not create the scene: {msg}</translation>
    </message>
    <message>
        <source>Un proyecto nuevo empieza con una escena en blanco de 1600 × 1100 lista para pintar, colocar objetos o generar.</source>
        <translation>A new project starts with a blank 1600 × 1100 scene ready for painting, placing objects or generating.</translation>
    </message>
    <message>
        <source>El proyecto actual tiene cambios sin guardar. Usa «Guardar proyecto» antes si lo quieres conservar.</source>
        <translation>The current project has unsaved changes. Use “Save project” first if you want to keep it.</translation>
    </message>
    <message>
        <source>Crear proyecto</source>
        <translation>Create project</translation>
    </message>
    <message>
        <source>Guardar proyecto</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Platformers</source>
        <translation>Platformers</translation>
    </message>
    <message>
        <source>Cenital exterior</source>
        <translation>Top-down outdoor</translation>
    </message>
    <message>
        <source>Cenital interior</source>
        <translation>Top-down interior</translation>
    </message>
    <message>
        <source>Arena · Tableros · Arkanoid</source>
        <translation>Arena · Boards · Arkanoid</translation>
    </message>
    <message>
        <source>Saltos medidos, torres, pasillos de monedas, trampas encadenadas y embudos — con bocas de entrada y salida.</source>
        <translation>Measured jumps, towers, coin corridors, chained traps and funnels — with entry and exit openings.</translation>
    </message>
    <message>
        <source>Patios, plazas con fuente, puentes, jardines, murallas y caminos con orilla, listos para encajar por sus bocas.</source>
        <translation>Courtyards, squares with fountains, bridges, gardens, ramparts and roads with verges, ready to fit together at their openings.</translation>
    </message>
    <message>
        <source>Habitaciones COMPLETAS por rol: dormitorio, cocina, tienda, aula y almacén, amuebladas y con puerta.</source>
        <translation>COMPLETE rooms by role: bedroom, kitchen, shop, classroom and storeroom, furnished and with a door.</translation>
    </message>
    <message>
        <source>Patios de combate, anillos de tablero y muros de ladrillos ya armados para combinar.</source>
        <translation>Combat courtyards, board rings and brick walls already assembled to combine.</translation>
    </message>
    <message>
        <source>Escenas del proyecto</source>
        <translation>Project scenes</translation>
    </message>
    <message>
        <source>Editar esta escena en el lienzo</source>
        <translation>Edit this scene on the canvas</translation>
    </message>
    <message>
        <source>Solo lectura: se exporta tal cual</source>
        <translation>Read only: exported as it is</translation>
    </message>
    <message>
        <source>Más acciones</source>
        <translation>More actions</translation>
    </message>
    <message>
        <source>Duplicar escena</source>
        <translation>Duplicate scene</translation>
    </message>
    <message>
        <source>Copiar la escena con todo su contenido</source>
        <translation>Copy the scene with all its content</translation>
    </message>
    <message>
        <source>Eliminar escena</source>
        <translation>Delete scene</translation>
    </message>
    <message>
        <source>{n} escenas · {m} puertas</source>
        <translation>{n} scenes · {m} doors</translation>
    </message>
    <message>
        <source>{n} de plataformas</source>
        <translation>{n} platform</translation>
    </message>
    <message>
        <source>Exportando mundo…</source>
        <translation>Exporting world…</translation>
    </message>
    <message>
        <source>Cerrar escena</source>
        <translation>Close scene</translation>
    </message>
    <message>
        <source>Cerrar las demás</source>
        <translation>Close the others</translation>
    </message>
    <message>
        <source>Escenas abiertas</source>
        <translation>Open scenes</translation>
    </message>
    <message>
        <source>Preparando vista previa…</source>
        <translation>Preparing preview…</translation>
    </message>
    <message>
        <source>Reto de naves: oleadas y núcleo madre viajan al paquete de Studio con su arena.</source>
        <translation>Ship challenge: waves and mother core travel to the Studio package with their arena.</translation>
    </message>
    <message>
        <source>Reto de ladrillos: pala, bola y muro viajan al paquete de Studio con su arena.</source>
        <translation>Brick challenge: paddle, ball and wall travel to the Studio package with their arena.</translation>
    </message>
    <message>
        <source>Esta escena se exporta tal cual. Su tablero y reglas se generan solos; las salas cenitales sí se editan.</source>
        <translation>This scene is exported as it is. Its board and rules generate themselves; the top-down rooms can be edited.</translation>
    </message>
    <message>
        <source>El proyecto no tiene escenas</source>
        <translation>The project has no scenes</translation>
    </message>
    <message>
        <source>Crea una escena nueva o un mundo entero para volver a empezar.</source>
        <translation>Create a new scene or a whole world to start over.</translation>
    </message>
    <message>
        <source>árbol</source>
        <translation>tree</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>-15°</source>
        <translation>-15°</translation>
    </message>
    <message>
        <source>+15°</source>
        <translation>+15°</translation>
    </message>
    <message>
        <source>-45°</source>
        <translation>-45°</translation>
    </message>
    <message>
        <source>+45°</source>
        <translation>+45°</translation>
    </message>
    <message>
        <source>KALIDORA</source>
        <translation>KALIDORA</translation>
    </message>
    <message>
        <source>MAPS</source>
        <translation>MAPS</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>8 × 8</source>
        <translation>8 × 8</translation>
    </message>
    <message>
        <source>10 × 18</source>
        <translation>10 × 18</translation>
    </message>
    <message>
        <source>No se pudo autoguardar: {msg}</source>
        <translation>Could not autosave: {msg}</translation>
    </message>
    <message>
        <source>El autoguardado ilegible se apartó en {path}</source>
        <translation>The unreadable autosave was set aside in {path}</translation>
    </message>
    <message>
        <source>Mapas editables</source>
        <translation>Editable maps</translation>
    </message>
    <message>
        <source>Subterráneo</source>
        <translation>Underground</translation>
    </message>
    <message>
        <source>Escenas jugables</source>
        <translation>Playable scenes</translation>
    </message>
    <message>
        <source>Retos</source>
        <translation>Challenges</translation>
    </message>
    <message>
        <source>Cenital con césped, rejilla, muros y tejados</source>
        <translation>Top-down with grass, grid, walls and roofs</translation>
    </message>
    <message>
        <source>Sala</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Interior editable generado, listo para amueblar</source>
        <translation>Generated editable interior, ready to furnish</translation>
    </message>
    <message>
        <source>Mapa isométrico</source>
        <translation>Isometric map</translation>
    </message>
    <message>
        <source>Isométrico</source>
        <translation>Isometric</translation>
    </message>
    <message>
        <source>Mapa editable con el pack isométrico</source>
        <translation>Editable map with the isometric pack</translation>
    </message>
    <message>
        <source>Salas de piedra, pasillos, puertas y antorchas</source>
        <translation>Stone rooms, corridors, doors and torches</translation>
    </message>
    <message>
        <source>Galerías orgánicas con charcos, setas y escombros</source>
        <translation>Organic galleries with puddles, mushrooms and rubble</translation>
    </message>
    <message>
        <source>Mirador</source>
        <translation>Lookout</translation>
    </message>
    <message>
        <source>Plataformas (mirador)</source>
        <translation>Platforms (lookout)</translation>
    </message>
    <message>
        <source>Plataformas con una puerta Volver al inicio</source>
        <translation>Platforms with a Back door to the start</translation>
    </message>
    <message>
        <source>Sala de aventura</source>
        <translation>Adventure room</translation>
    </message>
    <message>
        <source>Sala con ventana y retrato para examinar</source>
        <translation>Room with a window and a portrait to examine</translation>
    </message>
    <message>
        <source>Arena de naves</source>
        <translation>Ship arena</translation>
    </message>
    <message>
        <source>Reto espacial con oleadas y jefe</source>
        <translation>Space challenge with waves and a boss</translation>
    </message>
    <message>
        <source>Reto de ladrillos con pala y bola</source>
        <translation>Brick challenge with paddle and ball</translation>
    </message>
    <message>
        <source>Tablero de la oca</source>
        <translation>Game of the goose board</translation>
    </message>
    <message>
        <source>Tablero con dado, fichas y casillas</source>
        <translation>Board with dice, tokens and squares</translation>
    </message>
    <message>
        <source>Tablero de ajedrez</source>
        <translation>Chess board</translation>
    </message>
    <message>
        <source>Tablero 8 × 8 con piezas y FEN inicial</source>
        <translation>8 × 8 board with pieces and a starting FEN</translation>
    </message>
    <message>
        <source>Oleadas, jefe y salida sellada</source>
        <translation>Waves, a boss and a sealed exit</translation>
    </message>
    <message>
        <source>Este tipo de escena todavía no se puede crear</source>
        <translation>This kind of scene cannot be created yet</translation>
    </message>
    <message>
        <source>No se pudo generar el mapa: {msg}</source>
        <translation>Could not generate the map: {msg}</translation>
    </message>
    <message>
        <source>Compacto</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Estándar</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Cuadrado</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Un mapa completo y editable a partir de una semilla. El mismo seed y ajustes repiten el resultado.</source>
        <translation>A complete, editable map from a seed. The same seed and settings repeat the result.</translation>
    </message>
    <message>
        <source>Cambia oscuridad y luces</source>
        <translation>Changes darkness and lights</translation>
    </message>
    <message>
        <source>Escribe una semilla</source>
        <translation>Type a seed</translation>
    </message>
    <message>
        <source>Los tejados salen ocultos para editar interiores; el ojo de la capa Tejados los pone. Todo se aplica como un solo deshacer.</source>
        <translation>Roofs come out hidden so you can edit interiors; the eye of the Roofs layer shows them. Everything is applied as a single undo.</translation>
    </message>
    <message>
        <source>Exportando mapa… {step}</source>
        <translation>Exporting map… {step}</translation>
    </message>
    <message>
        <source>Exportando mapa… {step} · imagen {n} de {total}</source>
        <translation>Exporting map… {step} · picture {n} of {total}</translation>
    </message>
    <message>
        <source>dibujo</source>
        <translation>drawing</translation>
    </message>
    <message>
        <source>lectura</source>
        <translation>reading back</translation>
    </message>
    <message>
        <source>luces</source>
        <translation>lights</translation>
    </message>
    <message>
        <source>codificación</source>
        <translation>encoding</translation>
    </message>
    <message>
        <source>escritura</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>Cornisas alternas</source>
        <translation>Alternating ledges</translation>
    </message>
    <message>
        <source>Torres a un lado</source>
        <translation>Towers to one side</translation>
    </message>
    <message>
        <source>Zigzag descendente</source>
        <translation>Descending zigzag</translation>
    </message>
    <message>
        <source>Islas con huecos</source>
        <translation>Islands and gaps</translation>
    </message>
    <message>
        <source>Corredor bajo + altas</source>
        <translation>Low corridor + high ledges</translation>
    </message>
    <message>
        <source>Pozo central</source>
        <translation>Central pit</translation>
    </message>
    <message>
        <source>Subida escalonada</source>
        <translation>Stepped climb</translation>
    </message>
    <message>
        <source>Terrazas grandes</source>
        <translation>Large terraces</translation>
    </message>
    <message>
        <source>Pasarelas encadenadas</source>
        <translation>Chained walkways</translation>
    </message>
    <message>
        <source>Ruinas con derrumbes</source>
        <translation>Crumbling ruins</translation>
    </message>
    <message>
        <source>Dosel alto</source>
        <translation>High canopy</translation>
    </message>
    <message>
        <source>Mixta rara</source>
        <translation>Odd mix</translation>
    </message>
    <message>
        <source>Escalera</source>
        <translation>Ladder</translation>
    </message>
    <message>
        <source>Jugador</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>El punto de inicio no se puede borrar</source>
        <translation>The start point cannot be removed</translation>
    </message>
    <message>
        <source>La escena necesita al menos una plataforma</source>
        <translation>The scene needs at least one platform</translation>
    </message>
    <message>
        <source>La escena necesita al menos una puerta Volver</source>
        <translation>The scene needs at least one Back door</translation>
    </message>
    <message>
        <source>Esta escena no se puede configurar como plataformas</source>
        <translation>This scene cannot be set up as a platform level</translation>
    </message>
    <message>
        <source>Demasiados archivos para el paquete</source>
        <translation>Too many files for the package</translation>
    </message>
    <message>
        <source>Ruta no portable: {path}</source>
        <translation>Non-portable path: {path}</translation>
    </message>
    <message>
        <source>Ruta duplicada: {path}</source>
        <translation>Duplicate path: {path}</translation>
    </message>
    <message>
        <source>Nombre demasiado largo: {path}</source>
        <translation>Name too long: {path}</translation>
    </message>
    <message>
        <source>Paquete demasiado grande para ZIP v1</source>
        <translation>Package too large for ZIP v1</translation>
    </message>
    <message>
        <source>ZIP comprimido o no UTF-8</source>
        <translation>Compressed or non-UTF-8 ZIP</translation>
    </message>
    <message>
        <source>Tamaño de entrada incoherente</source>
        <translation>Inconsistent entry size</translation>
    </message>
    <message>
        <source>CRC inválido: {name}</source>
        <translation>Invalid CRC: {name}</translation>
    </message>
    <message>
        <source>El ZIP no es canónico para Kalidora Studio</source>
        <translation>The ZIP is not canonical for Kalidora Studio</translation>
    </message>
</context>
</TS>
