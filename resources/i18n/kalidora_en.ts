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
    <message>
        <source> + clic seleccionas varios objetos; «Organizar» alinea, distribuye, crea formaciones y dispersa copias para llenar una zona.</source>
        <translation> + click selects several objects; “Arrange” aligns, distributes, builds formations and scatters copies to fill an area.</translation>
    </message>
    <message>
        <source> al arrastrar el mando encaja a 15°.</source>
        <translation> while dragging the dial snaps to 15°.</translation>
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
        <translation> turn 45° per press; </translation>
    </message>
    <message>
        <source> las enciende y </source>
        <translation> toggles them and </translation>
    </message>
    <message>
        <source> para Foundry y Roll20.</source>
        <translation> for Foundry and Roll20.</translation>
    </message>
    <message>
        <source> suelta la rejilla para colocarte libre sin perderlas.</source>
        <translation> frees you from the grid without losing them.</translation>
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
        <translation>: the scene’s darkness is cut by real shadows cast by the walls.</translation>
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
        <translation>Auto-orient: a piece placed near a wall turns towards it</translation>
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
        <translation>Library of ASSEMBLED parts (floors, structures, rooms, segments) ready to join by their mouths</translation>
    </message>
    <message>
        <source>CONSTRUIR</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <source>Cambia el tamaño de celda y el imán; los objetos no se mueven.</source>
        <translation>Changes the cell size and the snapping; objects do not move.</translation>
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
        <translation>With a piece selected, the dial sets the angle and </translation>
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
        <translation>Scatter the selected object by dragging over the canvas</translation>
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
        <translation>The “64×64” button next to the magnet changes the grid cell size at once.</translation>
    </message>
    <message>
        <source>Elige objetos del pack cenital o carga tu carpeta. Escala con los tiradores y gira con el mando superior.</source>
        <translation>Pick objects from the top-down pack or load your folder. Scale with the handles and turn with the top dial.</translation>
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
        <translation>Generates the world’s scenes in the project; export them from Export</translation>
    </message>
    <message>
        <source>Genera prompts de arte para IAs externas y puebla escenas desde el PNG devuelto</source>
        <translation>Generates art prompts for outside AIs and fills scenes from the returned PNG</translation>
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
        <translation>Paint the ground and trace roads or rivers with points and curves.</translation>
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
        <translation>2.5D depth: when placing or moving, what is higher on the canvas stays behind</translation>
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
        <translation>Shadows: terrain outline and soft fall-off of walls and roofs</translation>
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
        <translation>close the path</translation>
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
        <translation>“+ Layers” separates terrain, construction, objects, grid and lights on a transparent background.</translation>
    </message>
    <message>
        <source>«Tejados» oculta las cubiertas para amueblar interiores; «Noche» controla la oscuridad.</source>
        <translation>“Roofs” hides the roofs so you can furnish interiors; “Night” controls the darkness.</translation>
    </message>
    <message>
        <source>Agua y caminos</source>
        <translation>Water and paths</translation>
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
        <translation>{name} — {w}×{h} px · without roof, click to place</translation>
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
        <translation>Click to place the building. R/L turn it 45°, Esc cancels.</translation>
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
        <translation>Shown</translation>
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
        <translation>Search a section…</translation>
    </message>
    <message>
        <source>Las primeras secciones llegan en la próxima horneada</source>
        <translation>The first sections arrive in the next batch</translation>
    </message>
    <message>
        <source>Se combinan por sus BOCAS con encaje automático y conservan su lógica (trampas, premios y puertas) ya configurada.</source>
        <translation>They join by their MOUTHS with automatic fitting and keep their logic (traps, rewards and doors) already set up.</translation>
    </message>
    <message>
        <source>Mismo catálogo en Kalidora Studio: lo que colocas aquí viaja al paquete.</source>
        <translation>Same catalogue in Kalidora Studio: what you place here travels in the package.</translation>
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
        <translation>pan the view</translation>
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
        <translation>ends</translation>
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
        <translation>Placing {name} — click on the map; Esc ends</translation>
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
        <translation>Road or river — click to add points; Enter closes</translation>
    </message>
    <message>
        <source>{name} — arrastra para mover; Supr lo elimina</source>
        <translation>{name} — drag to move; Del removes it</translation>
    </message>
    <message>
        <source>{name} — tiradores para escalar, perilla para girar; R/L giran 45°</source>
        <translation>{name} — handles to scale, dial to rotate; R/L turn 45°</translation>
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
        <translation>In scene</translation>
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
        <translation>Free colour</translation>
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
</context>
</TS>
