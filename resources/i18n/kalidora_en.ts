<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>kalidora</name>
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
</context>
</TS>
