<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message>
        <source>Preparando el estudio…</source>
        <translation>Préparation de l’atelier…</translation>
    </message>
    <message>
        <source>Editor de mundos y mapas · preparando packs, objetos y texturas</source>
        <translation>Éditeur de mondes et de cartes · préparation des packs, objets et textures</translation>
    </message>
    <message>
        <source>Cerrar aviso</source>
        <translation>Fermer l’avis</translation>
    </message>
    <message>
        <source>Mapa guardado</source>
        <translation>Carte enregistrée</translation>
    </message>
    <message>
        <source>No se pudo guardar: {msg}</source>
        <translation>Enregistrement impossible : {msg}</translation>
    </message>
    <message>
        <source>Preparando objetos {done}/{total}</source>
        <translation>Préparation des objets {done}/{total}</translation>
    </message>
    <message>
        <source>Autoguardado {time}</source>
        <translation>Sauvegarde auto {time}</translation>
    </message>
    <message>
        <source>Pincel · {material} — arrastra para pintar</source>
        <translation>Pinceau · {material} — glisser pour peindre</translation>
    </message>
    <message>
        <source>Sesión anterior recuperada</source>
        <translation>Session précédente récupérée</translation>
    </message>
    <message>
        <source>Césped</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Tierra</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Deshacer: {name}</source>
        <translation>Annuler : {name}</translation>
    </message>
    <message>
        <source>Kalidora Maps</source>
        <translation>Kalidora Maps</translation>
    </message>
    <message>
        <source>KALIDORA MAPS — editor de mapas isométricos</source>
        <translation>KALIDORA MAPS — éditeur de cartes isométriques</translation>
    </message>
    <message>
        <source>error al arrancar Kalidora Maps</source>
        <translation>erreur au démarrage de Kalidora Maps</translation>
    </message>
    <message>
        <source>ruta vacía</source>
        <translation>chemin vide</translation>
    </message>
    <message>
        <source>no se pudo leer: </source>
        <translation>lecture impossible : </translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el archivo no es texto UTF-8</source>
        <translation>le fichier n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>el proyecto es demasiado grande</source>
        <translation>le projet est trop volumineux</translation>
    </message>
    <message>
        <source>no se pudo escribir: </source>
        <translation>écriture impossible : </translation>
    </message>
    <message>
        <source>base64 inválido: </source>
        <translation>base64 invalide : </translation>
    </message>
    <message>
        <source>el archivo supera el límite de 128 MB</source>
        <translation>le fichier dépasse la limite de 128 Mo</translation>
    </message>
    <message>
        <source>el contenido no es un PNG válido</source>
        <translation>le contenu n’est pas un PNG valide</translation>
    </message>
    <message>
        <source>el contenido no es un paquete ZIP válido</source>
        <translation>le contenu n’est pas un paquet ZIP valide</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>no se pudo leer el asset: </source>
        <translation>lecture de l’asset impossible : </translation>
    </message>
    <message>
        <source>el asset supera el límite de 96 MB</source>
        <translation>l’asset dépasse la limite de 96 Mo</translation>
    </message>
    <message>
        <source>formato de asset no admitido</source>
        <translation>format d’asset non pris en charge</translation>
    </message>
    <message>
        <source>sin carpeta de datos: </source>
        <translation>pas de dossier de données : </translation>
    </message>
    <message>
        <source>el autoguardado es demasiado grande</source>
        <translation>la sauvegarde automatique est trop volumineuse</translation>
    </message>
    <message>
        <source>ruta de asset no válida: </source>
        <translation>chemin d’asset invalide : </translation>
    </message>
    <message>
        <source>no se encontró: </source>
        <translation>introuvable : </translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta de </source>
        <translation>impossible de créer le dossier de </translation>
    </message>
    <message>
        <source>autoguardado: </source>
        <translation>sauvegarde auto : </translation>
    </message>
    <message>
        <source>Profundidad 2.5D</source>
        <translation>Profondeur 2.5D</translation>
    </message>
    <message>
        <source>Sombras</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>El archivo no es un mapa de Kalidora Maps</source>
        <translation>Le fichier n’est pas une carte Kalidora Maps</translation>
    </message>
    <message>
        <source>Abrir mapa o mundo</source>
        <translation>Ouvrir une carte ou un monde</translation>
    </message>
    <message>
        <source>Mapa o mundo Kalidora</source>
        <translation>Carte ou monde Kalidora</translation>
    </message>
    <message>
        <source>Mapa Kalidora</source>
        <translation>Carte Kalidora</translation>
    </message>
    <message>
        <source>Mundo Kalidora</source>
        <translation>Monde Kalidora</translation>
    </message>
    <message>
        <source>Guardar mapa</source>
        <translation>Enregistrer la carte</translation>
    </message>
    <message>
        <source>Guardar mundo</source>
        <translation>Enregistrer le monde</translation>
    </message>
    <message>
        <source>Exportar proyecto para Kalidora Studio</source>
        <translation>Exporter le projet pour Kalidora Studio</translation>
    </message>
    <message>
        <source>Proyecto Kalidora</source>
        <translation>Projet Kalidora</translation>
    </message>
    <message>
        <source>Carpeta para exportar</source>
        <translation>Dossier d’exportation</translation>
    </message>
    <message>
        <source>Cargar carpeta de objetos</source>
        <translation>Charger un dossier d’objets</translation>
    </message>
    <message>
        <source>Los assets de disco solo están disponibles en la app</source>
        <translation>Les assets sur disque ne sont disponibles que dans l’application</translation>
    </message>
    <message>
        <source>Pack isométrico</source>
        <translation>Pack isométrique</translation>
    </message>
    <message>
        <source>Cenital</source>
        <translation>Vue de dessus</translation>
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
        <translation>Carte</translation>
    </message>
    <message>
        <source>Aldea de ejemplo</source>
        <translation>Village d’exemple</translation>
    </message>
    <message>
        <source>Mapa sin título</source>
        <translation>Carte sans titre</translation>
    </message>
    <message>
        <source>no se pudo cargar </source>
        <translation>impossible de charger </translation>
    </message>
    <message>
        <source>assets de disco fuera de la app</source>
        <translation>assets sur disque hors de l’application</translation>
    </message>
    <message>
        <source>Mi carpeta</source>
        <translation>Mon dossier</translation>
    </message>
    <message>
        <source>No hay objetos nuevos en esa carpeta</source>
        <translation>Aucun nouvel objet dans ce dossier</translation>
    </message>
    <message>
        <source>Casas</source>
        <translation>Maisons</translation>
    </message>
    <message>
        <source>Comercios</source>
        <translation>Commerces</translation>
    </message>
    <message>
        <source>Torres</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Parques</source>
        <translation>Parcs</translation>
    </message>
    <message>
        <source>Jardines</source>
        <translation>Jardins</translation>
    </message>
    <message>
        <source>Patios</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Canchas</source>
        <translation>Terrains de sport</translation>
    </message>
    <message>
        <source>Plazas</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Tejados</source>
        <translation>Toits</translation>
    </message>
    <message>
        <source>sin tejado</source>
        <translation>sans toit</translation>
    </message>
    <message>
        <source>Mapa 1</source>
        <translation>Carte 1</translation>
    </message>
    <message>
        <source>Escena creada y añadida al proyecto</source>
        <translation>Scène créée et ajoutée au projet</translation>
    </message>
    <message>
        <source>Escena generada · semilla {seed}</source>
        <translation>Scène générée · graine {seed}</translation>
    </message>
    <message>
        <source>Rehacer: {name}</source>
        <translation>Rétablir : {name}</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Añadir objeto</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Mover objeto</source>
        <translation>Déplacer l’objet</translation>
    </message>
    <message>
        <source>Mover {n} objetos</source>
        <translation>Déplacer {n} objets</translation>
    </message>
    <message>
        <source>Clonar objeto</source>
        <translation>Cloner l’objet</translation>
    </message>
    <message>
        <source>Clonar {n} objetos</source>
        <translation>Cloner {n} objets</translation>
    </message>
    <message>
        <source>Escalar objeto</source>
        <translation>Mettre l’objet à l’échelle</translation>
    </message>
    <message>
        <source>Rotar objeto</source>
        <translation>Faire pivoter l’objet</translation>
    </message>
    <message>
        <source>Editar objeto</source>
        <translation>Modifier l’objet</translation>
    </message>
    <message>
        <source>Duplicar objeto</source>
        <translation>Dupliquer l’objet</translation>
    </message>
    <message>
        <source>Duplicar {n} objetos</source>
        <translation>Dupliquer {n} objets</translation>
    </message>
    <message>
        <source>Eliminar objeto</source>
        <translation>Supprimer l’objet</translation>
    </message>
    <message>
        <source>Eliminar {n} objetos</source>
        <translation>Supprimer {n} objets</translation>
    </message>
    <message>
        <source>Reordenar objeto</source>
        <translation>Réordonner l’objet</translation>
    </message>
    <message>
        <source>Mostrar objeto</source>
        <translation>Afficher l’objet</translation>
    </message>
    <message>
        <source>Ocultar objeto</source>
        <translation>Masquer l’objet</translation>
    </message>
    <message>
        <source>Alinear objetos</source>
        <translation>Aligner les objets</translation>
    </message>
    <message>
        <source>Centrar objetos</source>
        <translation>Centrer les objets</translation>
    </message>
    <message>
        <source>Distribuir en horizontal</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribuir en vertical</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Formación de {n}</source>
        <translation>Formation de {n}</translation>
    </message>
    <message>
        <source>Rellenar con {n} objetos</source>
        <translation>Remplir avec {n} objets</translation>
    </message>
    <message>
        <source>Dispersar objeto</source>
        <translation>Disperser l’objet</translation>
    </message>
    <message>
        <source>Dispersar {n} objetos</source>
        <translation>Disperser {n} objets</translation>
    </message>
    <message>
        <source>Pincel de terreno</source>
        <translation>Pinceau de terrain</translation>
    </message>
    <message>
        <source>{name} trazado</source>
        <translation>{name} tracé</translation>
    </message>
    <message>
        <source>Añadir muro</source>
        <translation>Ajouter un mur</translation>
    </message>
    <message>
        <source>Crear sala</source>
        <translation>Créer une salle</translation>
    </message>
    <message>
        <source>Añadir puerta</source>
        <translation>Ajouter une porte</translation>
    </message>
    <message>
        <source>Mover muro</source>
        <translation>Déplacer le mur</translation>
    </message>
    <message>
        <source>Mover puerta</source>
        <translation>Déplacer la porte</translation>
    </message>
    <message>
        <source>Mover tejado</source>
        <translation>Déplacer le toit</translation>
    </message>
    <message>
        <source>Mostrar tejado</source>
        <translation>Afficher le toit</translation>
    </message>
    <message>
        <source>Ocultar tejado</source>
        <translation>Masquer le toit</translation>
    </message>
    <message>
        <source>Colocar edificio</source>
        <translation>Placer un bâtiment</translation>
    </message>
    <message>
        <source>Añadir luz</source>
        <translation>Ajouter une lumière</translation>
    </message>
    <message>
        <source>Eliminar luz</source>
        <translation>Supprimer la lumière</translation>
    </message>
    <message>
        <source>Activar sombras</source>
        <translation>Activer les ombres</translation>
    </message>
    <message>
        <source>Quitar sombras</source>
        <translation>Désactiver les ombres</translation>
    </message>
    <message>
        <source>Cambiar rejilla</source>
        <translation>Modifier la grille</translation>
    </message>
    <message>
        <source> — Kalidora Maps</source>
        <translation> — Kalidora Maps</translation>
    </message>
    <message>
        <source>Esto reemplaza el proyecto abierto con otro archivo. ¿Seguir?</source>
        <translation>Cela remplace le projet ouvert par un autre fichier. Continuer ?</translation>
    </message>
    <message>
        <source>Mundo abierto · edita sus escenas y exporta al final</source>
        <translation>Monde ouvert · modifiez ses scènes et exportez à la fin</translation>
    </message>
    <message>
        <source>Mapa añadido al proyecto</source>
        <translation>Carte ajoutée au projet</translation>
    </message>
    <message>
        <source>No se pudo abrir: {msg}</source>
        <translation>Ouverture impossible : {msg}</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Avisos: {msg}</source>
        <translation>Avertissements : {msg}</translation>
    </message>
    <message>
        <source>Cargar carpetas está disponible en la app de escritorio</source>
        <translation>Le chargement de dossiers est disponible dans l’application de bureau</translation>
    </message>
    <message>
        <source>{n} objetos añadidos</source>
        <translation>{n} objets ajoutés</translation>
    </message>
    <message>
        <source>No se pudo cargar la carpeta: {msg}</source>
        <translation>Chargement du dossier impossible : {msg}</translation>
    </message>
    <message>
        <source>{n} objetos</source>
        <translation>{n} objets</translation>
    </message>
    <message>
        <source>1 objeto</source>
        <translation>1 objet</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible</source>
        <translation>Canvas 2D indisponible</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para luces</source>
        <translation>Canvas 2D indisponible pour les lumières</translation>
    </message>
    <message>
        <source>Camino</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Sendero</source>
        <translation>Sentier</translation>
    </message>
    <message>
        <source>Río</source>
        <translation>Rivière</translation>
    </message>
    <message>
        <source>Cerrar trazo</source>
        <translation>Terminer le tracé</translation>
    </message>
    <message>
        <source>Marca al menos dos puntos para el camino</source>
        <translation>Placez au moins deux points pour le chemin</translation>
    </message>
    <message>
        <source>Trazo cancelado</source>
        <translation>Tracé annulé</translation>
    </message>
    <message>
        <source>Puerta</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Muro de </source>
        <translation>Mur en </translation>
    </message>
    <message>
        <source>madera</source>
        <translation>bois</translation>
    </message>
    <message>
        <source>yeso</source>
        <translation>plâtre</translation>
    </message>
    <message>
        <source>piedra</source>
        <translation>pierre</translation>
    </message>
    <message>
        <source>Tejado de </source>
        <translation>Toit en </translation>
    </message>
    <message>
        <source>tablones</source>
        <translation>planches</translation>
    </message>
    <message>
        <source>paja</source>
        <translation>chaume</translation>
    </message>
    <message>
        <source>tejas</source>
        <translation>tuiles</translation>
    </message>
    <message>
        <source>El muro es demasiado corto</source>
        <translation>Le mur est trop court</translation>
    </message>
    <message>
        <source>Arrastra al menos una celda para la sala</source>
        <translation>Faites glisser au moins une case pour la salle</translation>
    </message>
    <message>
        <source>Acerca la puerta a un muro</source>
        <translation>Rapprochez la porte d’un mur</translation>
    </message>
    <message>
        <source>Puerta colocada</source>
        <translation>Porte placée</translation>
    </message>
    <message>
        <source>R/L giran · clic coloca · Esc cancela</source>
        <translation>R/L pivotent · clic pour placer · Échap annule</translation>
    </message>
    <message>
        <source>Cuadrícula</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Columna</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source> copia</source>
        <translation> copie</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source> (copia </source>
        <translation> (copie </translation>
    </message>
    <message>
        <source>Selecciona un objeto para dispersarlo</source>
        <translation>Sélectionnez un objet pour le disperser</translation>
    </message>
    <message>
        <source>Dispersa «{name}»: arrastra por el lienzo</source>
        <translation>Dispersez « {name} » : faites glisser sur le canevas</translation>
    </message>
    <message>
        <source>Dispersados {n} objetos</source>
        <translation>{n} objets dispersés</translation>
    </message>
    <message>
        <source>Quitar tinte</source>
        <translation>Retirer la teinte</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Profundidad 2.5D activada: lo más alto queda detrás</source>
        <translation>Profondeur 2.5D activée : ce qui est plus haut passe derrière</translation>
    </message>
    <message>
        <source>Profundidad 2.5D desactivada</source>
        <translation>Profondeur 2.5D désactivée</translation>
    </message>
    <message>
        <source>Eliminar </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>WebGL2 no disponible</source>
        <translation>WebGL2 indisponible</translation>
    </message>
    <message>
        <source>La escena {name} no tiene terreno</source>
        <translation>La scène {name} n’a pas de terrain</translation>
    </message>
    <message>
        <source>No se pudo codificar el PNG</source>
        <translation>Encodage du PNG impossible</translation>
    </message>
    <message>
        <source>Luz · {n} px</source>
        <translation>Lumière · {n} px</translation>
    </message>
    <message>
        <source>Oscuridad de la escena</source>
        <translation>Obscurité de la scène</translation>
    </message>
    <message>
        <source>Sombras activadas</source>
        <translation>Ombres activées</translation>
    </message>
    <message>
        <source>Sombras desactivadas</source>
        <translation>Ombres désactivées</translation>
    </message>
    <message>
        <source>Noche</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>El mismo seed y ajustes repiten el resultado.</source>
        <translation>La même graine et les mêmes réglages donnent le même résultat.</translation>
    </message>
    <message>
        <source>Generar mapa</source>
        <translation>Générer une carte</translation>
    </message>
    <message>
        <source>Bosque y aldea</source>
        <translation>Forêt et village</translation>
    </message>
    <message>
        <source>Mazmorra y cripta</source>
        <translation>Donjon et crypte</translation>
    </message>
    <message>
        <source>Costa y pantano</source>
        <translation>Côte et marais</translation>
    </message>
    <message>
        <source>Interiores</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Bosque</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Aldea</source>
        <translation>Village</translation>
    </message>
    <message>
        <source>Costa</source>
        <translation>Côte</translation>
    </message>
    <message>
        <source>Pantano</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Mazmorra</source>
        <translation>Donjon</translation>
    </message>
    <message>
        <source>Cripta</source>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Taberna</source>
        <translation>Taverne</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Cueva</source>
        <translation>Grotte</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Atardecer</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source> al atardecer</source>
        <translation> au crépuscule</translation>
    </message>
    <message>
        <source> nocturna</source>
        <translation> nocturne</translation>
    </message>
    <message>
        <source>Estancias</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Edificios</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Otra semilla</source>
        <translation>Autre graine</translation>
    </message>
    <message>
        <source>Esto cierra el mundo abierto y sus escenas. ¿Seguir?</source>
        <translation>Cela ferme le monde ouvert et ses scènes. Continuer ?</translation>
    </message>
    <message>
        <source>Arena Castle Crashers</source>
        <translation>Arène Castle Crashers</translation>
    </message>
    <message>
        <source>Caída arcade</source>
        <translation>Chute arcade</translation>
    </message>
    <message>
        <source>Sala cenital</source>
        <translation>Salle vue de dessus</translation>
    </message>
    <message>
        <source>Entrar en la taberna</source>
        <translation>Entrer dans la taverne</translation>
    </message>
    <message>
        <source>El archivo no es un mundo de Kalidora Maps</source>
        <translation>Le fichier n’est pas un monde Kalidora Maps</translation>
    </message>
    <message>
        <source>Escena duplicada o sin id: {id}</source>
        <translation>Scène en double ou sans identifiant : {id}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene plataformas</source>
        <translation>La scène {name} n’a pas de plateformes</translation>
    </message>
    <message>
        <source>La escena {name} no tiene puertas</source>
        <translation>La scène {name} n’a pas de portes</translation>
    </message>
    <message>
        <source>La arena {name}: {m}</source>
        <translation>L’arène {name} : {m}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene un tablero de ajedrez válido</source>
        <translation>La scène {name} n’a pas d’échiquier valide</translation>
    </message>
    <message>
        <source>El tablero de {name} debe tener 8 escaques por lado</source>
        <translation>L’échiquier de {name} doit avoir 8 cases par côté</translation>
    </message>
    <message>
        <source>El tablero de {name} no tiene tamaño de escaque</source>
        <translation>L’échiquier de {name} n’a pas de taille de case</translation>
    </message>
    <message>
        <source>La escena {name} tiene una FEN inválida: {m}</source>
        <translation>La scène {name} a une FEN invalide : {m}</translation>
    </message>
    <message>
        <source>El tablero de {name} se sale de la escena</source>
        <translation>Le plateau de {name} dépasse de la scène</translation>
    </message>
    <message>
        <source>El mundo no tiene escena inicial</source>
        <translation>Le monde n’a pas de scène de départ</translation>
    </message>
    <message>
        <source>Portal duplicado: {id}</source>
        <translation>Portail en double : {id}</translation>
    </message>
    <message>
        <source>Portal {id}: origen inexistente</source>
        <translation>Portail {id} : origine inexistante</translation>
    </message>
    <message>
        <source>Portal {id}: destino inexistente</source>
        <translation>Portail {id} : destination inexistante</translation>
    </message>
    <message>
        <source>Portal {id}: enlaza consigo mismo</source>
        <translation>Portail {id} : se relie à lui-même</translation>
    </message>
    <message>
        <source>Portal {id}: entrada inválida</source>
        <translation>Portail {id} : entrée invalide</translation>
    </message>
    <message>
        <source>Ajedrez</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Arkanoid</source>
        <translation>Arkanoid</translation>
    </message>
    <message>
        <source>Aventura</source>
        <translation>Aventure</translation>
    </message>
    <message>
        <source>Exterior</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Mundo</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Naves</source>
        <translation>Vaisseaux</translation>
    </message>
    <message>
        <source>Plataformas</source>
        <translation>Plateformes</translation>
    </message>
    <message>
        <source>Tablero</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Mi proyecto</source>
        <translation>Mon projet</translation>
    </message>
    <message>
        <source>Nuevo proyecto</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Proyecto nuevo creado</source>
        <translation>Nouveau projet créé</translation>
    </message>
    <message>
        <source>Escena eliminada · {n} enlaces limpiados</source>
        <translation>Scène supprimée · {n} liens nettoyés</translation>
    </message>
    <message>
        <source>Escena eliminada</source>
        <translation>Scène supprimée</translation>
    </message>
    <message>
        <source>Escena eliminada · el proyecto se quedó vacío</source>
        <translation>Scène supprimée · le projet est maintenant vide</translation>
    </message>
    <message>
        <source>Escena restaurada</source>
        <translation>Scène restaurée</translation>
    </message>
    <message>
        <source>Esta escena todavía no se puede duplicar</source>
        <translation>Cette scène ne peut pas encore être dupliquée</translation>
    </message>
    <message>
        <source>Escena clonada</source>
        <translation>Scène clonée</translation>
    </message>
    <message>
        <source>Deshacer el cambio de la escena</source>
        <translation>Annuler la modification de la scène</translation>
    </message>
    <message>
        <source>Rehacer el cambio de la escena</source>
        <translation>Rétablir la modification de la scène</translation>
    </message>
    <message>
        <source>Regenerada: sustituyó tu edición a mano</source>
        <translation>Régénérée : vos retouches manuelles ont été remplacées</translation>
    </message>
    <message>
        <source>Edición recuperada</source>
        <translation>Retouches récupérées</translation>
    </message>
    <message>
        <source>Escena regenerada</source>
        <translation>Scène régénérée</translation>
    </message>
    <message>
        <source>Regenerar sustituye lo que editaste a mano</source>
        <translation>Régénérer remplace ce que vous avez retouché à la main</translation>
    </message>
    <message>
        <source>Regenerar con otra semilla</source>
        <translation>Régénérer avec une autre graine</translation>
    </message>
    <message>
        <source>Mundo guardado</source>
        <translation>Monde enregistré</translation>
    </message>
    <message>
        <source>No se pudo guardar el mundo: {msg}</source>
        <translation>Enregistrement du monde impossible : {msg}</translation>
    </message>
    <message>
        <source>¿Cerrar el mundo sin guardar el archivo .kmundo?</source>
        <translation>Fermer le monde sans enregistrer le fichier .kmundo ?</translation>
    </message>
    <message>
        <source>Mundo cerrado</source>
        <translation>Monde fermé</translation>
    </message>
    <message>
        <source>Mundo recuperado · edítalo y exporta cuando quieras</source>
        <translation>Monde récupéré · modifiez-le et exportez quand vous voulez</translation>
    </message>
    <message>
        <source>EXPORTAR</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>Exportar PNG del mapa</source>
        <translation>Exporter le PNG de la carte</translation>
    </message>
    <message>
        <source>+ Capas</source>
        <translation>+ Calques</translation>
    </message>
    <message>
        <source>Exportar PNG y capas por separado</source>
        <translation>Exporter le PNG et les calques séparément</translation>
    </message>
    <message>
        <source>Exportar mapa para Foundry, Roll20 y otros VTT (UVTT)</source>
        <translation>Exporter la carte pour Foundry, Roll20 et d’autres VTT (UVTT)</translation>
    </message>
    <message>
        <source>Resolución de exportación</source>
        <translation>Résolution d’exportation</translation>
    </message>
    <message>
        <source>PNG vacío</source>
        <translation>PNG vide</translation>
    </message>
    <message>
        <source>Exportación cancelada</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Mapa exportado</source>
        <translation>Carte exportée</translation>
    </message>
    <message>
        <source>Mapa descargado</source>
        <translation>Carte téléchargée</translation>
    </message>
    <message>
        <source>No se pudo exportar: {msg}</source>
        <translation>Exportation impossible : {msg}</translation>
    </message>
    <message>
        <source>PNG y UVTT exportados</source>
        <translation>PNG et UVTT exportés</translation>
    </message>
    <message>
        <source>UVTT descargado</source>
        <translation>UVTT téléchargé</translation>
    </message>
    <message>
        <source>No se pudo exportar UVTT: {msg}</source>
        <translation>Exportation UVTT impossible : {msg}</translation>
    </message>
    <message>
        <source>Cargando arte y packs…</source>
        <translation>Chargement de l’art et des packs…</translation>
    </message>
    <message>
        <source>Montando el taller…</source>
        <translation>Installation de l’atelier…</translation>
    </message>
    <message>
        <source>Mapa recuperado</source>
        <translation>Carte récupérée</translation>
    </message>
    <message>
        <source>El taller arrancó a medias; revisa la consola</source>
        <translation>L’atelier n’a démarré qu’à moitié ; consultez la console</translation>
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
        <translation> + clic sélectionne plusieurs objets ; « Organiser » aligne, répartit, crée des formations et disperse des copies pour remplir une zone.</translation>
    </message>
    <message>
        <source> al arrastrar el mando encaja a 15°.</source>
        <translation> en faisant glisser la molette, l’angle s’aligne sur 15°.</translation>
    </message>
    <message>
        <source> al mover.</source>
        <translation> en déplaçant.</translation>
    </message>
    <message>
        <source> arrastra un rectángulo: salen suelo, muros, puerta y tejado. Añade </source>
        <translation> faites glisser un rectangle : sol, murs, porte et toit apparaissent. Ajoutez </translation>
    </message>
    <message>
        <source> con muros, puertas y luces, más el PNG sin luz horneada.</source>
        <translation> avec murs, portes et lumières, plus le PNG sans éclairage intégré.</translation>
    </message>
    <message>
        <source> giran 45° por pulsación; </source>
        <translation> tournent de 45° par pression ; </translation>
    </message>
    <message>
        <source> las enciende y </source>
        <translation> les active et </translation>
    </message>
    <message>
        <source> para Foundry y Roll20.</source>
        <translation> pour Foundry et Roll20.</translation>
    </message>
    <message>
        <source> suelta la rejilla para colocarte libre sin perderlas.</source>
        <translation> libère de la grille sans les perdre.</translation>
    </message>
    <message>
        <source> sueltos cuando quieras.</source>
        <translation> isolés quand vous voulez.</translation>
    </message>
    <message>
        <source> y </source>
        <translation> et </translation>
    </message>
    <message>
        <source> y exporta PNG, PNG por capas o </source>
        <translation> et exportez en PNG, PNG par calques ou </translation>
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
        <translation> : l’obscurité de la scène est découpée par de vraies ombres projetées par les murs.</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>ARTE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir mapa o mundo (Ctrl+O)</source>
        <translation>Ouvrir une carte ou un monde (Ctrl+O)</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Amatista real</source>
        <translation>Améthyste royale</translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Arte con IA</source>
        <translation>Art par IA</translation>
    </message>
    <message>
        <source>Atajos</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Auto-orientar</source>
        <translation>Orientation auto</translation>
    </message>
    <message>
        <source>Auto-orientar: al colocar una pieza cerca de un muro, gira sola hacia él</source>
        <translation>Orientation auto : une pièce posée près d’un mur se tourne vers lui</translation>
    </message>
    <message>
        <source>Ayuda y atajos (?)</source>
        <translation>Aide et raccourcis (?)</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Biblioteca de partes ARMADAS (pisos, estructuras, habitaciones, segmentos) listas para combinar por sus bocas</source>
        <translation>Bibliothèque de parties ASSEMBLÉES (sols, structures, pièces, segments) prêtes à s’assembler par leurs bouches</translation>
    </message>
    <message>
        <source>CONSTRUIR</source>
        <translation>CONSTRUIRE</translation>
    </message>
    <message>
        <source>Cambia el tamaño de celda y el imán; los objetos no se mueven.</source>
        <translation>Change la taille de cellule et le magnétisme ; les objets ne bougent pas.</translation>
    </message>
    <message>
        <source>Cambios sin guardar</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Celda {w}×{h}</source>
        <translation>Cellule {w}×{h}</translation>
    </message>
    <message>
        <source>Coloca </source>
        <translation>Placez des </translation>
    </message>
    <message>
        <source>Colocar luz (L)</source>
        <translation>Placer une lumière (L)</translation>
    </message>
    <message>
        <source>Con </source>
        <translation>Avec </translation>
    </message>
    <message>
        <source>Con una pieza seleccionada, la perilla ajusta el ángulo y </source>
        <translation>Avec une pièce sélectionnée, la molette règle l’angle et </translation>
    </message>
    <message>
        <source>Contraer la cinta</source>
        <translation>Replier le ruban</translation>
    </message>
    <message>
        <source>Crear mundo</source>
        <translation>Créer un monde</translation>
    </message>
    <message>
        <source>Cristal</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Cuadrada</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>DISPERSAR</source>
        <translation>DISPERSER</translation>
    </message>
    <message>
        <source>Detalles útiles</source>
        <translation>Détails utiles</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Dispersa el objeto seleccionado arrastrando por el lienzo</source>
        <translation>Disperse l’objet sélectionné en glissant sur le canevas</translation>
    </message>
    <message>
        <source>Dispersar</source>
        <translation>Disperser</translation>
    </message>
    <message>
        <source>Dureza</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Edificio</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Edificio: arrastra para crear sala (E)</source>
        <translation>Bâtiment : faites glisser pour créer une salle (E)</translation>
    </message>
    <message>
        <source>El botón «64×64» junto al imán cambia el tamaño de celda de la rejilla al instante.</source>
        <translation>Le bouton « 64×64 » à côté de l’aimant change aussitôt la taille de cellule de la grille.</translation>
    </message>
    <message>
        <source>Elige objetos del pack cenital o carga tu carpeta. Escala con los tiradores y gira con el mando superior.</source>
        <translation>Choisissez des objets du pack vue de dessus ou chargez votre dossier. Redimensionnez avec les poignées et tournez avec la molette.</translation>
    </message>
    <message>
        <source>Empezar un proyecto nuevo con una escena en blanco</source>
        <translation>Commencer un nouveau projet avec une scène vide</translation>
    </message>
    <message>
        <source>Esmeralda latón</source>
        <translation>Émeraude laiton</translation>
    </message>
    <message>
        <source>Expandir la cinta</source>
        <translation>Déplier le ruban</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exportar todas las escenas del proyecto como mundo (Studio o carpeta neutra)</source>
        <translation>Exporter toutes les scènes du projet comme monde (Studio ou dossier neutre)</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Déroulement</translation>
    </message>
    <message>
        <source>GIRAR</source>
        <translation>PIVOTER</translation>
    </message>
    <message>
        <source>Genera las escenas del mundo en el proyecto; se exportan desde Exportar</source>
        <translation>Génère les scènes du monde dans le projet ; exportez-les depuis Exporter</translation>
    </message>
    <message>
        <source>Genera prompts de arte para IAs externas y puebla escenas desde el PNG devuelto</source>
        <translation>Génère des prompts d’art pour des IA externes et peuple les scènes depuis le PNG renvoyé</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generar un mapa completo a partir de una semilla</source>
        <translation>Générer une carte complète à partir d’une graine</translation>
    </message>
    <message>
        <source>Girar 15° a la derecha (R)</source>
        <translation>Pivoter de 15° à droite (R)</translation>
    </message>
    <message>
        <source>Girar 15° a la izquierda (L)</source>
        <translation>Pivoter de 15° à gauche (L)</translation>
    </message>
    <message>
        <source>Girar 45° a la derecha</source>
        <translation>Pivoter de 45° à droite</translation>
    </message>
    <message>
        <source>Girar 45° a la izquierda</source>
        <translation>Pivoter de 45° à gauche</translation>
    </message>
    <message>
        <source>Grafito cromado</source>
        <translation>Graphite chromé</translation>
    </message>
    <message>
        <source>Guarda el </source>
        <translation>Enregistrez le </translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Guardar (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Guardar el mundo en un archivo .kmundo</source>
        <translation>Enregistrer le monde dans un fichier .kmundo</translation>
    </message>
    <message>
        <source>Guardar el mundo en un archivo .kmundo (Ctrl+S)</source>
        <translation>Enregistrer le monde dans un fichier .kmundo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Guías</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>Guías de alineación (U)</source>
        <translation>Guides d’alignement (U)</translation>
    </message>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORIQUE</translation>
    </message>
    <message>
        <source>Imán</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Imán a la rejilla</source>
        <translation>Aimanter à la grille</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industriel</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>LUCES</source>
        <translation>LUMIÈRES</translation>
    </message>
    <message>
        <source>LUZ</source>
        <translation>LUMIÈRE</translation>
    </message>
    <message>
        <source>Las guías alinean la pieza con bordes y centros de otros objetos o del mapa; </source>
        <translation>Les guides alignent la pièce sur les bords et centres des autres objets ou de la carte ; </translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Los edificios se imantan a la rejilla; el imán de objetos se desactiva con </source>
        <translation>Les bâtiments s’aimantent à la grille ; l’aimant des objets se désactive avec </translation>
    </message>
    <message>
        <source>Luces</source>
        <translation>Lumières</translation>
    </message>
    <message>
        <source>Luz</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Mostrar u ocultar paneles</source>
        <translation>Afficher ou masquer les panneaux</translation>
    </message>
    <message>
        <source>Mostrar u ocultar tejados</source>
        <translation>Afficher ou masquer les toits</translation>
    </message>
    <message>
        <source>Mostrar {name}</source>
        <translation>Afficher {name}</translation>
    </message>
    <message>
        <source>Muro</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Muro entre esquinas (M)</source>
        <translation>Mur entre coins (M)</translation>
    </message>
    <message>
        <source>Muros y puertas</source>
        <translation>Murs et portes</translation>
    </message>
    <message>
        <source>Neón caramelo</source>
        <translation>Néon bonbon</translation>
    </message>
    <message>
        <source>Nueva escena</source>
        <translation>Nouvelle scène</translation>
    </message>
    <message>
        <source>Nueva escena en el proyecto (Ctrl+N)</source>
        <translation>Nouvelle scène dans le projet (Ctrl+N)</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Obsidiana</source>
        <translation>Obsidienne</translation>
    </message>
    <message>
        <source>Oficina</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Opacidad</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>PROFUNDIDAD</source>
        <translation>PROFONDEUR</translation>
    </message>
    <message>
        <source>Paneles</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Paneles acoplables</source>
        <translation>Panneaux ancrables</translation>
    </message>
    <message>
        <source>Paneles cerrados</source>
        <translation>Panneaux fermés</translation>
    </message>
    <message>
        <source>Pincel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pincel de terreno (B)</source>
        <translation>Pinceau de terrain (B)</translation>
    </message>
    <message>
        <source>Pinta el terreno y traza caminos o ríos con puntos y curvas.</source>
        <translation>Peignez le terrain et tracez des chemins ou des rivières avec des points et des courbes.</translation>
    </message>
    <message>
        <source>Pintar {name} ({n})</source>
        <translation>Peindre {name} ({n})</translation>
    </message>
    <message>
        <source>Poner el ángulo en 0°</source>
        <translation>Remettre l’angle à 0°</translation>
    </message>
    <message>
        <source>Profundidad 2.5D: al colocar o mover, lo que está más arriba en el lienzo queda detrás</source>
        <translation>Profondeur 2.5D : en plaçant ou déplaçant, ce qui est plus haut sur le canevas passe derrière</translation>
    </message>
    <message>
        <source>Puerta sobre un muro (P)</source>
        <translation>Porte sur un mur (P)</translation>
    </message>
    <message>
        <source>REJILLA</source>
        <translation>GRILLE</translation>
    </message>
    <message>
        <source>Rejilla</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Rejilla (G)</source>
        <translation>Grille (G)</translation>
    </message>
    <message>
        <source>Restablecer distribución</source>
        <translation>Réinitialiser la disposition</translation>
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
        <translation>Ombres : contour du terrain et dégradé doux des murs et des toits</translation>
    </message>
    <message>
        <source>Suelos</source>
        <translation>Sols</translation>
    </message>
    <message>
        <source>TERRENO</source>
        <translation>TERRAIN</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Tema de la interfaz</source>
        <translation>Thème de l’interface</translation>
    </message>
    <message>
        <source>Temas de Kalidora</source>
        <translation>Thèmes de Kalidora</translation>
    </message>
    <message>
        <source>Terreno</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Trazar camino de tierra (C)</source>
        <translation>Tracer un chemin de terre (C)</translation>
    </message>
    <message>
        <source>Trazar río (R)</source>
        <translation>Tracer une rivière (R)</translation>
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
        <translation>VTT enregistre un </translation>
    </message>
    <message>
        <source>Ver luces y sombras</source>
        <translation>Voir lumières et ombres</translation>
    </message>
    <message>
        <source>camino</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>cerrar trazo</source>
        <translation>fermer le tracé</translation>
    </message>
    <message>
        <source>deshacer</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>edificio</source>
        <translation>bâtiment</translation>
    </message>
    <message>
        <source>girar 45°</source>
        <translation>pivoter de 45°</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>guías</source>
        <translation>guides</translation>
    </message>
    <message>
        <source>luz (sin selección)</source>
        <translation>lumière (sans sélection)</translation>
    </message>
    <message>
        <source>material</source>
        <translation>matériau</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>pincel</source>
        <translation>pinceau</translation>
    </message>
    <message>
        <source>puerta</source>
        <translation>porte</translation>
    </message>
    <message>
        <source>rejilla</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>río (sin selección)</source>
        <translation>rivière (sans sélection)</translation>
    </message>
    <message>
        <source>seleccionar</source>
        <translation>sélectionner</translation>
    </message>
    <message>
        <source>x {x} · y {y} · celda {u}, {v}</source>
        <translation>x {x} · y {y} · cellule {u}, {v}</translation>
    </message>
    <message>
        <source>{n} px</source>
        <translation>{n} px</translation>
    </message>
    <message>
        <source>«+ Capas» separa terreno, construcción, objetos, rejilla y luces con fondo transparente.</source>
        <translation>« + Calques » sépare terrain, construction, objets, grille et lumières sur fond transparent.</translation>
    </message>
    <message>
        <source>«Tejados» oculta las cubiertas para amueblar interiores; «Noche» controla la oscuridad.</source>
        <translation>« Toits » masque les toitures pour meubler les intérieurs ; « Nuit » règle l’obscurité.</translation>
    </message>
    <message>
        <source>Agua y caminos</source>
        <translation>Eau et chemins</translation>
    </message>
    <message>
        <source>Contenedores y props</source>
        <translation>Conteneurs et accessoires</translation>
    </message>
    <message>
        <source>Estructuras</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Interior y mobiliario</source>
        <translation>Intérieur et mobilier</translation>
    </message>
    <message>
        <source>Naturaleza</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Pack isométrico · Biblioteca</source>
        <translation>Pack isométrique · Bibliothèque</translation>
    </message>
    <message>
        <source>Pack isométrico · Dungeon</source>
        <translation>Pack isométrique · Donjon</translation>
    </message>
    <message>
        <source>Pack isométrico · Granja</source>
        <translation>Pack isométrique · Ferme</translation>
    </message>
    <message>
        <source>Pack isométrico · Naturaleza</source>
        <translation>Pack isométrique · Nature</translation>
    </message>
    <message>
        <source>Sin resultados para «{q}».</source>
        <translation>Aucun résultat pour « {q} ».</translation>
    </message>
    <message>
        <source>{name} — clic para colocar</source>
        <translation>{name} — clic pour placer</translation>
    </message>
    <message>
        <source>{name} — {w}×{h} px · sin tejado, clic para colocar</source>
        <translation>{name} — {w}×{h} px · sans toit, clic pour placer</translation>
    </message>
    <message>
        <source>Buscar casa, tienda, torre…</source>
        <translation>Chercher maison, boutique, tour…</translation>
    </message>
    <message>
        <source>Buscar árbol, roca, mesa, cama…</source>
        <translation>Chercher arbre, rocher, table, lit…</translation>
    </message>
    <message>
        <source>CC0 · dibujado por Kalidora Maps</source>
        <translation>CC0 · dessiné par Kalidora Maps</translation>
    </message>
    <message>
        <source>Clic para colocar el objeto. Pack isométrico con licencia CC0, dibujado por Kalidora Maps.</source>
        <translation>Cliquez pour placer l’objet. Pack isométrique sous licence CC0, dessiné par Kalidora Maps.</translation>
    </message>
    <message>
        <source>Clic para colocar el edificio. R/L lo giran 45°, Esc cancela.</source>
        <translation>Cliquez pour placer le bâtiment. R/L le tournent de 45°, Échap annule.</translation>
    </message>
    <message>
        <source>activar</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>Tamaño en píxeles</source>
        <translation>Taille en pixels</translation>
    </message>
    <message>
        <source>Dureza de la punta</source>
        <translation>Dureté de la pointe</translation>
    </message>
    <message>
        <source>Opacidad del trazo</source>
        <translation>Opacité du trait</translation>
    </message>
    <message>
        <source>Arrastra sobre el mapa. [ y ] cambian el tamaño; pinta en los bordes para mezclar materiales.</source>
        <translation>Faites glisser sur la carte. [ et ] changent la taille ; peignez sur les bords pour mélanger les matériaux.</translation>
    </message>
    <message>
        <source>Capas</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>arriba → abajo</source>
        <translation>haut → bas</translation>
    </message>
    <message>
        <source>fijo</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>Visibles</source>
        <translation>Visibles</translation>
    </message>
    <message>
        <source>Ocultos</source>
        <translation>Masqués</translation>
    </message>
    <message>
        <source>Ocultar tejados para editar interiores</source>
        <translation>Masquer les toits pour éditer les intérieurs</translation>
    </message>
    <message>
        <source>Mostrar tejados</source>
        <translation>Afficher les toits</translation>
    </message>
    <message>
        <source>Tejados ocultos: ya puedes seleccionar muros, puertas y objetos del interior.</source>
        <translation>Toits masqués : vous pouvez sélectionner murs, portes et objets de l’intérieur.</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Apagada</source>
        <translation>Éteinte</translation>
    </message>
    <message>
        <source>Ver u ocultar la iluminación</source>
        <translation>Afficher ou masquer l’éclairage</translation>
    </message>
    <message>
        <source>Partes armadas listas para combinar</source>
        <translation>Parties assemblées prêtes à combiner</translation>
    </message>
    <message>
        <source>Busca una sección…</source>
        <translation>Chercher une section…</translation>
    </message>
    <message>
        <source>Las primeras secciones llegan en la próxima horneada</source>
        <translation>Les premières sections arrivent dans la prochaine fournée</translation>
    </message>
    <message>
        <source>Se combinan por sus BOCAS con encaje automático y conservan su lógica (trampas, premios y puertas) ya configurada.</source>
        <translation>Elles s’assemblent par leurs BOUCHES avec emboîtement automatique et gardent leur logique (pièges, récompenses et portes) déjà réglée.</translation>
    </message>
    <message>
        <source>Mismo catálogo en Kalidora Studio: lo que colocas aquí viaja al paquete.</source>
        <translation>Même catalogue dans Kalidora Studio : ce que vous placez ici voyage dans le paquet.</translation>
    </message>
    <message>
        <source>Ocultar panel</source>
        <translation>Masquer le panneau</translation>
    </message>
    <message>
        <source>Editor de mapas cenitales e isométricos para juegos y mesas de rol.</source>
        <translation>Éditeur de cartes vue de dessus et isométriques pour jeux et jeux de rôle.</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>tecla Espacio</source>
        <translation>touche Espace</translation>
    </message>
    <message>
        <source>arrastrar</source>
        <translation>glisser</translation>
    </message>
    <message>
        <source>mover vista</source>
        <translation>déplacer la vue</translation>
    </message>
    <message>
        <source>Colocando</source>
        <translation>Placement de</translation>
    </message>
    <message>
        <source>clic para colocar</source>
        <translation>clic pour placer</translation>
    </message>
    <message>
        <source>termina</source>
        <translation>termine</translation>
    </message>
    <message>
        <source>Trazando</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>haz clic para empezar</source>
        <translation>cliquez pour commencer</translation>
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
        <translation>ferme</translation>
    </message>
    <message>
        <source>cancela</source>
        <translation>annule</translation>
    </message>
    <message>
        <source>Colocando {name} — clic en el mapa; Esc termina</source>
        <translation>Placement de {name} — clic sur la carte ; Échap termine</translation>
    </message>
    <message>
        <source>Muro — arrastra entre dos esquinas de la rejilla</source>
        <translation>Mur — glissez entre deux coins de la grille</translation>
    </message>
    <message>
        <source>Edificio — arrastra un rectángulo; crea suelo, muros, puerta y tejado</source>
        <translation>Bâtiment — glissez un rectangle ; crée sol, murs, porte et toit</translation>
    </message>
    <message>
        <source>Puerta — haz clic sobre un muro</source>
        <translation>Porte — cliquez sur un mur</translation>
    </message>
    <message>
        <source>Luz — haz clic para colocar una fuente de luz con sombras</source>
        <translation>Lumière — cliquez pour placer une source de lumière avec ombres</translation>
    </message>
    <message>
        <source>Camino o río — clic para añadir puntos; Enter cierra</source>
        <translation>Chemin ou rivière — clic pour ajouter des points ; Entrée ferme</translation>
    </message>
    <message>
        <source>{name} — arrastra para mover; Supr lo elimina</source>
        <translation>{name} — glissez pour déplacer ; Suppr le supprime</translation>
    </message>
    <message>
        <source>{name} — tiradores para escalar, perilla para girar; R/L giran 45°</source>
        <translation>{name} — poignées pour redimensionner, molette pour pivoter ; R/L tournent de 45°</translation>
    </message>
    <message>
        <source>Elige un objeto o arrastra un marco para seleccionar varios; construye una sala o pinta terreno</source>
        <translation>Choisissez un objet ou tracez un cadre pour en sélectionner plusieurs ; construisez une salle ou peignez le terrain</translation>
    </message>
    <message>
        <source>Tamaño de celda de la rejilla</source>
        <translation>Taille de cellule de la grille</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Dézoomer</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Zoomer</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Ajustar (0)</source>
        <translation>Ajuster (0)</translation>
    </message>
    <message>
        <source>Escenas</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>En escena</source>
        <translation>Dans la scène</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>{name} · Ctrl o Shift + clic selecciona varios · Ctrl + arrastrar clona</source>
        <translation>{name} · Ctrl ou Maj + clic sélectionne plusieurs · Ctrl + glisser clone</translation>
    </message>
    <message>
        <source>Terreno base</source>
        <translation>Terrain de base</translation>
    </message>
    <message>
        <source>bloqueado</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <source>3 materiales</source>
        <translation>3 matériaux</translation>
    </message>
    <message>
        <source>Aún no hay objetos. Elige uno en la paleta derecha y haz clic en el mapa.</source>
        <translation>Pas encore d’objets. Choisissez-en un dans la palette de droite et cliquez sur la carte.</translation>
    </message>
    <message>
        <source>Posición y tamaño</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Rotación</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Tinte</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Color libre</source>
        <translation>Couleur libre</translation>
    </message>
    <message>
        <source>Fuerza</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Voltear</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Selecciona una figura o un objeto para ajustar sus propiedades.</source>
        <translation>Sélectionnez une figure ou un objet pour régler ses propriétés.</translation>
    </message>
</context>
</TS>
